list(APPEND TROVEC_FAMILIES "permute128|-mavx512f -mavx512vl -mavx512bw -mavx512vbmi|avx512f,avx512vl,avx512bw,avx512vbmi")
