list(APPEND TROVEC_FAMILIES "bits512|-mavx512f -mavx512bw -mavx512bitalg -mavx512vpopcntdq -mavx512vbmi -mavx512vp2intersect|avx512f,avx512bw,avx512bitalg,avx512vpopcntdq,avx512vbmi,avx512vp2intersect")
# Its NEON forms no library exports, on the same objects and vectors
# (TV_NEON calls made to <name>_neon in libtrovec's static archive).
list(APPEND TROVEC_FAMILIES "bits512_neon|-mavx512f -mavx512bw -mavx512bitalg -mavx512vpopcntdq -mavx512vbmi -mavx512vp2intersect|avx512f,avx512bw,avx512bitalg,avx512vpopcntdq,avx512vbmi,avx512vp2intersect|static,neon")
