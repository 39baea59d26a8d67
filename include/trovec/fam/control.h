/* Floating-point control word: the x86 MXCSR fields, kept in FPCR/FPSR. */
#ifndef TROVEC_FAM_CONTROL_H
#define TROVEC_FAM_CONTROL_H

/* Declares getters and setters for the rounding mode, flush-to-zero mode, exception mask and
   sticky exception flags, each passing its field in its MXCSR bit position. */
TROVEC_API void _MM_SET_ROUNDING_MODE(unsigned int mode);
TROVEC_API unsigned int _MM_GET_ROUNDING_MODE(void);
TROVEC_API void _MM_SET_FLUSH_ZERO_MODE(unsigned int mode);
TROVEC_API unsigned int _MM_GET_FLUSH_ZERO_MODE(void);
TROVEC_API void _MM_SET_EXCEPTION_MASK(unsigned int mask);
TROVEC_API unsigned int _MM_GET_EXCEPTION_MASK(void);
TROVEC_API void _MM_SET_EXCEPTION_STATE(unsigned int flags);
TROVEC_API unsigned int _MM_GET_EXCEPTION_STATE(void);

#endif
