list(APPEND TROVEC_FAMILIES "half256_div|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl")
