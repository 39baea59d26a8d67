list(APPEND TROVEC_FAMILIES "recip128|-mavx512f -mavx512vl|avx512f,avx512vl")
