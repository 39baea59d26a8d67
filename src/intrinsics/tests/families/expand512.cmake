list(APPEND TROVEC_FAMILIES "expand512|-mavx512f -mavx512bw -mavx512vbmi2|avx512f,avx512bw,avx512vbmi2")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "expand512_neon|-mavx512f -mavx512bw -mavx512vbmi2|avx512f,avx512bw,avx512vbmi2|static,neon")
