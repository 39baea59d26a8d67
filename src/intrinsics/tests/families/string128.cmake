list(APPEND TROVEC_FAMILIES "string128|-msse4.2|sse4.2")
