list(APPEND TROVEC_FAMILIES "twins512|-mavx512f -mavx512bw -mavx512cd|avx512f,avx512bw,avx512cd")
# The NEON forms of these names, which no library exports: twins512's
# objects and vectors, its TV_NEON calls made to <name>_neon in
# libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "twins512_neon|-mavx512f -mavx512bw -mavx512cd|avx512f,avx512bw,avx512cd|static,neon")
