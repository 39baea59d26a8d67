list(APPEND TROVEC_FAMILIES "mask_further128|-mavx512f -mavx512vl -mavx512bw -mavx512dq|avx512f,avx512vl,avx512bw,avx512dq")
