list(APPEND TROVEC_FAMILIES "compress256|-mavx2 -mavx512f -mavx512vl -mavx512bw -mavx512vbmi2|avx2,avx512f,avx512vl,avx512bw,avx512vbmi2")
