list(APPEND TROVEC_FAMILIES "permute512_neon|-mavx512f -mavx512bw|avx512f,avx512bw")
