list(APPEND TROVEC_FAMILIES "conv256_half|-mavx2 -mavx512f -mavx512vl|avx2,avx512f,avx512vl")
