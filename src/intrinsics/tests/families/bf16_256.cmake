list(APPEND TROVEC_FAMILIES "bf16_256|-mavx -mavx512f -mavx512vl -mavx512bf16|avx,avx512f,avx512vl,avx512bf16")
