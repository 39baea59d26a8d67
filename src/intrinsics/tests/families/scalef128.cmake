list(APPEND TROVEC_FAMILIES "scalef128|-mavx512f -mavx512vl|avx512f,avx512vl")
