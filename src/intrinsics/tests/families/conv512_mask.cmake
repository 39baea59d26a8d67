list(APPEND TROVEC_FAMILIES "conv512_mask|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq|sve256")
