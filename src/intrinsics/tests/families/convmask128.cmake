list(APPEND TROVEC_FAMILIES "convmask128|-mavx512f -mavx512vl -mavx512bw|avx512f,avx512vl,avx512bw")
