list(APPEND TROVEC_FAMILIES "conv512_fp_mask|-mavx512f -mavx512dq|avx512f,avx512dq")
