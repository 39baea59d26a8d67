list(APPEND TROVEC_FAMILIES "inlane512_mask|-mavx512f -mavx512bw|avx512f,avx512bw")
