list(APPEND TROVEC_FAMILIES "mmx|-mssse3|ssse3")
