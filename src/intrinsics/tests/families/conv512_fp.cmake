list(APPEND TROVEC_FAMILIES "conv512_fp|-mavx512f -mavx512dq -mavx512bf16|avx512f,avx512dq,avx512bf16")
# The NEON forms no library exports (unmasked conversions beside their SVE
# exports): conv512_fp's objects and vectors, TV_NEON calls made to
# <name>_neon in libtrovec's static archive.
list(APPEND TROVEC_FAMILIES "conv512_fp_neon|-mavx512f -mavx512dq -mavx512bf16|avx512f,avx512dq,avx512bf16|static,neon")
# Clang 14's build gives the single-rounding conversions of 64-bit
# integers to float one result under every MXCSR rounding direction the
# harness sets, where silicon's (the vectors) differ.
set(TROVEC_GCC_ONLY_conv512_fp "Clang's build does not follow the MXCSR rounding direction in the 64-bit integer to float conversions")
