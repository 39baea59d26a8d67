list(APPEND TROVEC_FAMILIES "half_move|-mavx512bw -mavx512vl|avx512bw,avx512vl")
