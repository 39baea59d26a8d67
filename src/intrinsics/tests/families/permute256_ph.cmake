list(APPEND TROVEC_FAMILIES "permute256_ph|-mavx512f -mavx512vl -mavx512bw|avx512f,avx512vl,avx512bw")
