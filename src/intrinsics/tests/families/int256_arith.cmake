list(APPEND TROVEC_FAMILIES "int256_arith|-mavx2 -mavx512f -mavx512vl -mavx512bw|avx2,avx512f,avx512vl,avx512bw")
