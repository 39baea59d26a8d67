list(APPEND TROVEC_FAMILIES "conv512_int|-mavx512f -mavx512bw|avx512f,avx512bw")
