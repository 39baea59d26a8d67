list(APPEND TROVEC_FAMILIES "mul512|-mavx512f -mavx512bw -mavx512dq -mavx512ifma -mavx512vnni -mavx512bf16|avx512f,avx512bw,avx512dq,avx512ifma,avx512vnni,avx512bf16")
