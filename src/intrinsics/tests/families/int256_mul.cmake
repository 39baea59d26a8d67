list(APPEND TROVEC_FAMILIES "int256_mul|-mavx2 -mavx512f -mavx512vl -mavx512bw -mavx512dq|avx2,avx512f,avx512vl,avx512bw,avx512dq")
