list(APPEND TROVEC_FAMILIES "permute512_inlane|-mavx512f -mavx512bw|avx512f,avx512bw")
# The NEON twins of the in-block forms, hidden in libtrovec.
list(APPEND TROVEC_FAMILIES "permute512_inlane_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
