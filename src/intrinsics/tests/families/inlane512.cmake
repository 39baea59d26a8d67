list(APPEND TROVEC_FAMILIES "inlane512|-mavx512f -mavx512bw|avx512f,avx512bw")
# The hidden NEON twins themselves, on the same records.
list(APPEND TROVEC_FAMILIES "inlane512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
