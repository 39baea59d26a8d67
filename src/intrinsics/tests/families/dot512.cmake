list(APPEND TROVEC_FAMILIES "dot512|-mavx512f -mavx512ifma -mavx512vnni|avx512f,avx512ifma,avx512vnni")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "dot512_neon|-mavx512f -mavx512ifma -mavx512vnni|avx512f,avx512ifma,avx512vnni|static,neon")
