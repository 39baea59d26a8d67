list(APPEND TROVEC_FAMILIES "int128|-msse4.2 -mavx2 -mavx512f -mavx512vl -mavx512dq -mavx512bw -mavx512cd -mavx512vnni|sse4.2,avx2,avx512f,avx512vl,avx512dq,avx512bw,avx512cd,avx512vnni")
