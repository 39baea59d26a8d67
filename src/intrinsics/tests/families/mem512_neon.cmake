list(APPEND TROVEC_FAMILIES "mem512_neon|-mavx512f -mf16c|avx512f,f16c")
# The NEON twins of its 32-bit-index gathers, which no library exports, on
# the same objects and vectors (TV_NEON calls made to <name>_neon in
# libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "mem512_neon_neon|-mavx512f -mf16c|avx512f,f16c|static,neon")
