list(APPEND TROVEC_FAMILIES "maskconv128|-mavx512f -mavx512vl -mavx512dq -mavx512bw|avx512f,avx512vl,avx512dq,avx512bw")
