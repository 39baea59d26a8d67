list(APPEND TROVEC_FAMILIES "gather256|-mavx2 -mavx512f -mavx512vl|avx2,avx512f,avx512vl")
