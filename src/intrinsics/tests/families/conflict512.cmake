list(APPEND TROVEC_FAMILIES "conflict512|-mavx512f -mavx512cd -mavx512bw -mavx512vbmi2|avx512f,avx512cd,avx512bw,avx512vbmi2")
