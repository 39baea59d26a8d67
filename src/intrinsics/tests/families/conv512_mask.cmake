list(APPEND TROVEC_FAMILIES "conv512_mask|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq")
# libtrovec's hidden NEON copies of the same forms (libtrovec512 exports
# its own), from libtrovec's static archive through TV_NEON.
list(APPEND TROVEC_FAMILIES "conv512_mask_neon|-mavx512f -mavx512bw -mavx512dq|avx512f,avx512bw,avx512dq|static,neon")
