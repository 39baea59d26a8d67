list(APPEND TROVEC_FAMILIES "crypto512|-mavx512f -mavx512bw -mvaes -mvpclmulqdq -mgfni|avx512f,avx512bw,vaes,vpclmulqdq,gfni")
