list(APPEND TROVEC_FAMILIES "conv256_fp|-mavx2 -mf16c -mavx512f -mavx512vl -mavx512dq|avx2,f16c,avx512f,avx512vl,avx512dq")
