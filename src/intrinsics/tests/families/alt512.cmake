list(APPEND TROVEC_FAMILIES "alt512|-mavx512f|avx512f")
# The NEON forms of these names, which no library exports: alt512's
# objects and vectors, its TV_NEON calls made to <name>_neon in
# libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "alt512_neon|-mavx512f|avx512f|static,neon")
