list(APPEND TROVEC_FAMILIES "shift512|-mavx512f -mavx512bw -mavx512vbmi2|avx512f,avx512bw,avx512vbmi2")
