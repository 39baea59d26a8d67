list(APPEND TROVEC_FAMILIES "minmax512|-mavx512f -mavx512bw|avx512f,avx512bw")
# Its NEON floating-point forms no library exports, on the same objects
# and vectors (TV_NEON calls made to <name>_neon in libtrovec's static
# archive).
list(APPEND TROVEC_FAMILIES "minmax512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
