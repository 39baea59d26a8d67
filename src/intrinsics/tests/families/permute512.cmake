list(APPEND TROVEC_FAMILIES "permute512|-mavx512f -mavx512bw -mavx512vbmi|avx512f,avx512bw,avx512vbmi")
