list(APPEND TROVEC_FAMILIES "alt512_misc|-mavx512f -mavx512bw -mavx512cd|avx512f,avx512bw,avx512cd")
# The hidden NEON forms no library exports: alt512_misc's objects and
# vectors, its TV_NEON calls made to <name>_neon in libtrovec's static
# archive.
list(APPEND TROVEC_FAMILIES "alt512_misc_neon|-mavx512f -mavx512bw -mavx512cd|avx512f,avx512bw,avx512cd|static,neon")
