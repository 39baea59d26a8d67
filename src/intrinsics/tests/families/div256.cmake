list(APPEND TROVEC_FAMILIES "div256|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl")
