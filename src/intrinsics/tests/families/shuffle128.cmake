list(APPEND TROVEC_FAMILIES "shuffle128|-mavx2 -mavx512f -mavx512vl -mavx512bw -mavx512dq -mavx512cd -mavx512bitalg|avx2,avx512f,avx512vl,avx512bw,avx512dq,avx512cd,avx512bitalg")
