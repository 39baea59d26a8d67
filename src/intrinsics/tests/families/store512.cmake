list(APPEND TROVEC_FAMILIES "store512|-mavx512f -mavx512fp16|avx512f")
