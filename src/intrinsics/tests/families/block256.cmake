list(APPEND TROVEC_FAMILIES "block256|-mavx2 -mavx512f -mavx512vl -mavx512dq -mavx512vp2intersect|avx2,avx512f,avx512vl,avx512dq,avx512vp2intersect")
