list(APPEND TROVEC_FAMILIES "mem512|-mavx512f -mavx512bw -mavx512dq -mf16c|avx512f,avx512bw,avx512dq,f16c")
