list(APPEND TROVEC_FAMILIES "cmp_fp_mask|-mavx512f -mavx512vl -mavx512dq|avx512f,avx512vl,avx512dq")
