list(APPEND TROVEC_FAMILIES "crypto256|-mavx2 -mavx512f -mavx512vl -mavx512bw -mvaes -mvpclmulqdq -mgfni|avx2,avx512f,avx512vl,avx512bw,vaes,vpclmulqdq,gfni")
