# Private kernels: the library side links the static archive.
list(APPEND TROVEC_FAMILIES "cmp_ph_kernels|-msse2|sse2|static")
