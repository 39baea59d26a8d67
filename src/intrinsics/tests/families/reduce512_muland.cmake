list(APPEND TROVEC_FAMILIES "reduce512_muland|-mavx512f -mavx512dq|avx512f,avx512dq|sve256")
