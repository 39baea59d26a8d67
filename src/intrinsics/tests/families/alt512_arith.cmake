list(APPEND TROVEC_FAMILIES "alt512_arith|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq")
# The hidden NEON forms no library exports: alt512_arith's objects and
# vectors, its TV_NEON calls made to <name>_neon (TV_NEON_LANE's to
# <name>_neon_lane) in libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "alt512_arith_neon|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq|static,neon")
