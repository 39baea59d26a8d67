list(APPEND TROVEC_FAMILIES "mem512_neon|-mavx512f -mf16c|avx512f,f16c|sve256")
