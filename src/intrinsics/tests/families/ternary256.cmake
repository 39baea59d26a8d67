list(APPEND TROVEC_FAMILIES "ternary256|-mavx512f -mavx512vl|avx512f,avx512vl")
