list(APPEND TROVEC_FAMILIES "half_arith||sse2")
