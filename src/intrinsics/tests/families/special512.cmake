list(APPEND TROVEC_FAMILIES "special512|-mavx512f -mavx512dq|avx512f,avx512dq")
# Its NEON forms no library exports, on the same objects and vectors.
list(APPEND TROVEC_FAMILIES "special512_neon|-mavx512f -mavx512dq|avx512f,avx512dq|static,neon")
