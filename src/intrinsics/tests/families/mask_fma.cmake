list(APPEND TROVEC_FAMILIES "mask_fma|-mavx512f -mavx512vl|avx512f,avx512vl")
