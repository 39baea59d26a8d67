list(APPEND TROVEC_FAMILIES "cmp128_mask|-mavx512f -mavx512vl -mavx512bw|avx512f,avx512vl,avx512bw")
