list(APPEND TROVEC_FAMILIES "unpack512|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq")
# The NEON forms of these names, which no library exports: unpack512's
# objects and vectors, its TV_NEON calls made to <name>_neon in
# libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "unpack512_neon|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq|static,neon")
