list(APPEND TROVEC_FAMILIES "half_special||sse2")
