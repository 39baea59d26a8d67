list(APPEND TROVEC_FAMILIES "conv128|-msse4.1 -mf16c -mavx512f -mavx512vl -mavx512bw -mavx512dq|sse4.1,f16c,avx512f,avx512vl,avx512bw,avx512dq")
