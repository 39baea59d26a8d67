list(APPEND TROVEC_FAMILIES "special256|-mavx -mavx512f -mavx512vl -mavx512dq|avx,avx512f,avx512vl,avx512dq")
