list(APPEND TROVEC_FAMILIES "lanes512|-mavx512f -mavx512bw -mavx512dq -mavx512cd|avx512f,avx512bw,avx512dq,avx512cd")
