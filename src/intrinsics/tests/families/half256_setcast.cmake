list(APPEND TROVEC_FAMILIES "half256_setcast|-mavx512bw -mavx512vl|avx512bw,avx512vl")
