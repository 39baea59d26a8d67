list(APPEND TROVEC_FAMILIES "bcast512|-mavx512f|avx512f")
# The NEON forms no library exports: bcast512's objects and vectors, its
# TV_NEON calls made to <name>_neon in libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "bcast512_neon|-mavx512f|avx512f|static,neon")
