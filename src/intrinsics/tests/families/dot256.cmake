list(APPEND TROVEC_FAMILIES "dot256|-mavx2 -mavx512f -mavx512vl -mavx512ifma -mavx512vnni|avx2,avx512f,avx512vl,avx512ifma,avx512vnni")
