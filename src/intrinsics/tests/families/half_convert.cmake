list(APPEND TROVEC_FAMILIES "half_convert||sse2")
