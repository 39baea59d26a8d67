list(APPEND TROVEC_FAMILIES "movm512|-mavx512bw -mavx512dq|avx512bw,avx512dq")
