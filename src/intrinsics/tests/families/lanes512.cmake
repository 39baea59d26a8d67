list(APPEND TROVEC_FAMILIES "lanes512|-mavx512f -mavx512bw -mavx512dq -mavx512cd|avx512f,avx512bw,avx512dq,avx512cd")
# The NEON twins of the broadcasts, which no library exports.
list(APPEND TROVEC_FAMILIES "lanes512_neon|-mavx512f -mavx512bw -mavx512dq -mavx512cd|avx512f,avx512bw,avx512dq,avx512cd|static,neon")
