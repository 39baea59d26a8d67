list(APPEND TROVEC_FAMILIES "fpspecial128|-mavx512f -mavx512vl -mavx512dq|avx512f,avx512vl,avx512dq")
