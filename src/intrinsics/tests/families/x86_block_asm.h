/* The x86 side's masked 128- and 256-bit block inserts and extracts with
 * any 8-bit immediate: the compiler accepts only immediates that name a
 * block, so the instruction is issued here. insn $imm, [b,] a, dst{k}{z},
 * dst first holding `dst`; the instruction reads only the mask bits of
 * its lanes. */
#ifndef TV_X86_BLOCK_ASM_H
#define TV_X86_BLOCK_ASM_H

#define TV_EXTRACT_ASM(insn, T, dst, k, a, imm, masking)                     \
  ({                                                                         \
    T r_ = (dst);                                                            \
    __typeof__(a) a_ = (a);                                                  \
    __mmask16 k_ = (__mmask16)(k);                                           \
    __asm__(insn " %[xi], %[xa], %[xr]%{%[xk]%}" masking                     \
            : [xr] "+v"(r_) : [xa] "v"(a_), [xk] "Yk"(k_), [xi] "i"(imm));   \
    r_;                                                                      \
  })
#define TV_INSERT_ASM(insn, T, dst, k, a, b, imm, masking)                   \
  ({                                                                         \
    T r_ = (dst), a_ = (a);                                                  \
    __typeof__(b) b_ = (b);                                                  \
    __mmask16 k_ = (__mmask16)(k);                                           \
    __asm__(insn " %[xi], %[xb], %[xa], %[xr]%{%[xk]%}" masking              \
            : [xr] "+v"(r_) : [xa] "v"(a_), [xb] "v"(b_), [xk] "Yk"(k_), [xi] "i"(imm)); \
    r_;                                                                      \
  })

#endif
