list(APPEND TROVEC_FAMILIES "permvar512|-mavx512f -mavx512bw|avx512f,avx512bw")
# The NEON forms beside the SVE exports, on the same objects and vectors.
list(APPEND TROVEC_FAMILIES "permvar512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
