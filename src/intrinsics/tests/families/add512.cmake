list(APPEND TROVEC_FAMILIES "add512|-mavx512f -mavx512bw|avx512f,avx512bw")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "add512_neon|-mavx512f -mavx512bw|avx512f,avx512bw|static,neon")
