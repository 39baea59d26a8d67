list(APPEND TROVEC_FAMILIES "fp256_arith|-mavx -mfma -mavx512f -mavx512vl|avx,fma,avx512f,avx512vl")
