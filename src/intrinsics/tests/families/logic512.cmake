list(APPEND TROVEC_FAMILIES "logic512|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq")
# The AND, OR and AND-NOT NEON forms no library exports: logic512's objects
# and vectors, its TV_NEON calls made to <name>_neon in libtrovec's static
# archive.
list(APPEND TROVEC_FAMILIES "logic512_neon|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq|static,neon")
