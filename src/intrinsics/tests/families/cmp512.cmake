list(APPEND TROVEC_FAMILIES "cmp512|-mavx512f -mavx512bw|avx512f,avx512bw")
# The compares no library exports in their NEON form: cmp512's objects and
# vectors, its TV_NEON calls made to <name>_neon in libtrovec's static
# archive.
list(APPEND TROVEC_FAMILIES "cmp512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
