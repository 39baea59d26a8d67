# Private kernel table: the library side links the static archive.
list(APPEND TROVEC_FAMILIES "cmp512_kernels|-mavx512f -mavx512bw|avx512f,avx512bw|static")
