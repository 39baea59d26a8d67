list(APPEND TROVEC_FAMILIES "cmp256_ph|-mavx512f -mavx512vl|avx512f,avx512vl")
