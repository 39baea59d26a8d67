list(APPEND TROVEC_FAMILIES "half_compare||sse2")
