list(APPEND TROVEC_FAMILIES "mul512|-mavx512f -mavx512bw -mavx512dq -mavx512ifma -mavx512vnni -mavx512bf16|avx512f,avx512bw,avx512dq,avx512ifma,avx512vnni,avx512bf16")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "mul512_neon|-mavx512f -mavx512bw -mavx512dq -mavx512ifma -mavx512vnni -mavx512bf16|avx512f,avx512bw,avx512dq,avx512ifma,avx512vnni,avx512bf16|static,neon")
