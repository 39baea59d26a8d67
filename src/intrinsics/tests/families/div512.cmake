list(APPEND TROVEC_FAMILIES "div512|-mavx512f -mavx512cd -mavx512vpopcntdq -mavx512bitalg|avx512f,avx512cd,avx512vpopcntdq,avx512bitalg")
