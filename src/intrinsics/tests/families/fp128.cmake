list(APPEND TROVEC_FAMILIES "fp128|-msse4.1 -mavx -mfma|sse4.1,avx,fma")
