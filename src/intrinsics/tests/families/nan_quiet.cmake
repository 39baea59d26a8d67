list(APPEND TROVEC_FAMILIES "nan_quiet|-mavx512f -mavx512vl -mavx512dq -mf16c|avx512f,avx512vl,avx512dq,f16c")
