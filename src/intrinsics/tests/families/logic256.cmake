list(APPEND TROVEC_FAMILIES "logic256|-mavx2 -mavx512f -mavx512vl -mavx512dq|avx2,avx512f,avx512vl,avx512dq")
