list(APPEND TROVEC_FAMILIES "fma512_alt|-mavx512f|avx512f")
# The hidden NEON forms no library exports: fma512_alt's objects and
# vectors, its TV_NEON calls made to <name>_neon in libtrovec's static
# archive.
list(APPEND TROVEC_FAMILIES "fma512_alt_neon|-mavx512f|avx512f|static,neon")
