list(APPEND TROVEC_FAMILIES "blockshuf512|-mavx512f -mavx512bw|avx512f,avx512bw")
# The NEON forms beside the SVE exports (and libtrovec's hidden copies of
# libtrovec512's exports), on the same objects and vectors.
list(APPEND TROVEC_FAMILIES "blockshuf512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
