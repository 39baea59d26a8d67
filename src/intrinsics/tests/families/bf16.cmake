list(APPEND TROVEC_FAMILIES "bf16|-mavx512bf16 -mavx512vl -mavx512f|avx512bf16,avx512vl")
