list(APPEND TROVEC_FAMILIES "conv512_fp|-mavx512f -mavx512dq -mavx512bf16|avx512f,avx512dq,avx512bf16")
