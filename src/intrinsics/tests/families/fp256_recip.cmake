list(APPEND TROVEC_FAMILIES "fp256_recip|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl")
# The masked double rcp14 and rsqrt14 NEON forms, which no library
# exports: fp256_recip's objects and vectors, its TV_NEON calls made to
# <name>_neon in libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "fp256_recip_neon|-mavx -mavx512f -mavx512vl|avx,avx512f,avx512vl|static,neon")
