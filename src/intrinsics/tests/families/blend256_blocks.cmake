list(APPEND TROVEC_FAMILIES "blend256_blocks|-mavx2 -mavx512f -mavx512vl -mavx512bw -mavx512dq -mavx512cd|avx2,avx512f,avx512vl,avx512bw,avx512dq,avx512cd")
