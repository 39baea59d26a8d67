list(APPEND TROVEC_FAMILIES "move512|-mavx512f -mavx512bw|avx512f,avx512bw")
# The NEON twins of set1_epi16, two zero forms and the zero-extensions.
list(APPEND TROVEC_FAMILIES "move512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
