list(APPEND TROVEC_FAMILIES "conv512_int|-mavx512f -mavx512bw|avx512f,avx512bw")
# The NEON forms no library exports (unmasked extensions beside their SVE
# exports), from libtrovec's static archive through TV_NEON.
list(APPEND TROVEC_FAMILIES "conv512_int_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
