list(APPEND TROVEC_FAMILIES "crypto|-maes -msha -mpclmul -mgfni -mavx512f -mavx512vl -mavx512vbmi|aes,sha,pclmul,gfni,avx512vl,avx512vbmi")
