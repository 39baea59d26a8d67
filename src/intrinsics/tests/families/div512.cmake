list(APPEND TROVEC_FAMILIES "div512|-mavx512f -mavx512cd -mavx512vpopcntdq -mavx512bitalg|avx512f,avx512cd,avx512vpopcntdq,avx512bitalg")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "div512_neon|-mavx512f -mavx512cd -mavx512vpopcntdq -mavx512bitalg|avx512f,avx512cd,avx512vpopcntdq,avx512bitalg|static,neon")
