list(APPEND TROVEC_FAMILIES "alignr256|-mavx2|avx2")
