list(APPEND TROVEC_FAMILIES "permute512_inlane|-mavx512f -mavx512bw|avx512f,avx512bw|sve256")
