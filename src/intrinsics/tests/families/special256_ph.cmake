list(APPEND TROVEC_FAMILIES "special256_ph|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl")
