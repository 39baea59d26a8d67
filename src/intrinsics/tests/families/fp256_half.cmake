list(APPEND TROVEC_FAMILIES "fp256_half|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl")
