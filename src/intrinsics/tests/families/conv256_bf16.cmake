list(APPEND TROVEC_FAMILIES "conv256_bf16|-mavx2 -mavx512f -mavx512vl -mavx512bf16|avx2,avx512f,avx512vl,avx512bf16")
