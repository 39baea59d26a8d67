list(APPEND TROVEC_FAMILIES "round_scalef256|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl")
