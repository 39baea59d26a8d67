list(APPEND TROVEC_FAMILIES "load128|-msse4.1 -mavx512f -mavx512vl|sse4.1,avx512f,avx512vl")
