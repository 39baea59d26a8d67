list(APPEND TROVEC_FAMILIES "swizzle512|-mavx512f|avx512f")
