list(APPEND TROVEC_FAMILIES "ternary256_epi32|-mavx512f -mavx512vl|avx512f,avx512vl")
