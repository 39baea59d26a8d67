list(APPEND TROVEC_FAMILIES "conv512_half|-mavx512f -mavx512fp16|avx512f")
