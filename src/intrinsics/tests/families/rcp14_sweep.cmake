list(APPEND TROVEC_FAMILIES "rcp14_sweep|-mavx512f -mavx512vl|avx512f,avx512vl")
