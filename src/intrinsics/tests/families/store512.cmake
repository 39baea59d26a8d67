list(APPEND TROVEC_FAMILIES "store512|-mavx512f -mavx512bw -mavx512fp16|avx512f,avx512bw")
# The NEON twins of the loads, stores and casts, which no library exports.
list(APPEND TROVEC_FAMILIES "store512_neon|-mavx512f -mavx512bw -mavx512fp16|avx512f,avx512bw|static,neon")
