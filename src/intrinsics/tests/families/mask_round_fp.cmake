list(APPEND TROVEC_FAMILIES "mask_round_fp|-mavx512f|avx512f")
