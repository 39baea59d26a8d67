list(APPEND TROVEC_FAMILIES "fpspecial512|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq")
