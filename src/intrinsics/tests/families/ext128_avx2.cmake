list(APPEND TROVEC_FAMILIES "ext128_avx2|-mavx2|avx2")
