list(APPEND TROVEC_FAMILIES "mem512|-mavx512f -mavx512bw -mavx512dq -mavx512vbmi2 -mf16c|avx512f,avx512bw,avx512dq,avx512vbmi2,f16c")
