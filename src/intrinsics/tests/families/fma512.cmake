list(APPEND TROVEC_FAMILIES "fma512|-mavx512f|avx512f")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "fma512_neon|-mavx512f|avx512f|static,neon")
