list(APPEND TROVEC_FAMILIES "control|-msse2|sse2")
