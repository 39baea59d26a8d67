list(APPEND TROVEC_FAMILIES "arith512|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "arith512_neon|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq|static,neon")
