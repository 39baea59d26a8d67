/* Record/compare engine of the reference harness (see tv_harness.h).
 *
 * Vector file: the 8 bytes "TRVEC01\n", then one record per emitted result:
 * u32 hash of the case name, u8 comparison kind, u8 parameter, u16 length
 * (all little-endian), then the result bytes. The hash keeps the two sides
 * in step: a record whose hash differs means the test source changed since
 * the file was written. */
#include "tv_harness.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#if TV_REFERENCE_SIDE
/* Generated per family and compiled without the family's instruction-set
 * flags, like this file, so that a host lacking them reaches the check
 * instead of faulting. */
int tv_cpu_supported(void);
#else
#include <sys/prctl.h>
#endif

static const char k_magic[8] = {'T', 'R', 'V', 'E', 'C', '0', '1', '\n'};
enum { k_max_shown = 20 };

struct tv_ctx {
  uint64_t seed;
  int writing;
  FILE *out;
  const unsigned char *data; /* whole vector file when checking */
  size_t size, pos;
  unsigned long records, failures;
  uint64_t fpcr;
};

uint64_t tv_rand(tv_ctx *t) {
  /* xorshift64*: the same sequence on every host. */
  t->seed ^= t->seed >> 12;
  t->seed ^= t->seed << 25;
  t->seed ^= t->seed >> 27;
  return t->seed * 0x2545F4914F6CDD1DULL;
}

static uint32_t name_hash(const char *s) {
  uint32_t h = 2166136261u;
  for (; *s; s++) h = (h ^ (unsigned char)*s) * 16777619u;
  return h;
}

/* ---- inputs ------------------------------------------------------------ */

static const uint32_t k_f32_special[] = {
    0x00000000, 0x80000000, 0x7f800000, 0xff800000, /* zeros, infinities */
    0x7fc00000, 0xffc00001, 0x7fa00000, 0xff800001, /* quiet, signalling NaN */
    0x00000001, 0x807fffff, 0x00400000,             /* denormals */
    0x7f7fffff, 0xff7fffff, 0x00800000,             /* largest, smallest normal */
    0x3f000000, 0x3fc00000, 0x40200000, 0xbf000000, /* 0.5 1.5 2.5 -0.5 */
    0xc0200000, 0x3f800000, 0xbf800000, 0x4b7fffff, /* -2.5 1 -1 2^24-1 */
    0x4effffff, 0x4f000000, 0xcf000000, 0xcf000001, /* near 2^31 */
    0x5f000000, 0xdf000000, 0x4f800000, 0x3eaaaaab, /* 2^63, 2^32, 1/3 */
};
static const uint64_t k_f64_special[] = {
    0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000,
    0xfff0000000000000, 0x7ff8000000000000, 0xfff8000000000001,
    0x7ff4000000000000, 0xfff0000000000001, 0x0000000000000001,
    0x800fffffffffffff, 0x0008000000000000, 0x7fefffffffffffff,
    0xffefffffffffffff, 0x0010000000000000, 0x3fe0000000000000,
    0x3ff8000000000000, 0x4004000000000000, 0xbfe0000000000000,
    0xc004000000000000, 0x3ff0000000000000, 0xbff0000000000000,
    0x41dfffffffc00000, 0x41e0000000000000, 0xc1e0000000000000,
    0xc1e0000000200000, 0x43e0000000000000, 0xc3e0000000000000,
    0x41efffffffe00000, 0x3fd5555555555555, 0x4330000000000000,
};
static const uint16_t k_f16_special[] = {
    0x0000, 0x8000, 0x7c00, 0xfc00, 0x7e00, 0xfe01, 0x7d00, 0xfc01, 0x0001,
    0x83ff, 0x7bff, 0xfbff, 0x0400, 0x3800, 0x3e00, 0x4100, 0xb800, 0x3c00,
};
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static uint64_t int_lane(tv_ctx *t, unsigned bits) {
  uint64_t r = tv_rand(t);
  uint64_t top = 1ULL << (bits - 1);
  switch (r & 15) { /* one lane in four is an edge value */
    case 0: return 0;
    case 1: return 1;
    case 2: return ~0ULL;      /* -1 */
    case 3: return top;        /* minimum */
    case 4: return top - 1;    /* maximum */
    case 5: return r >> (64 - (r >> 58 & 7)); /* small */
    default: return r >> 8;
  }
}

static uint64_t float_lane(tv_ctx *t, unsigned bits) {
  uint64_t r = tv_rand(t);
  unsigned pick = r & 7;
  r >>= 3;
  if (bits == 32) {
    if (pick < 2) return k_f32_special[r % COUNT(k_f32_special)];
    if (pick == 2) return (uint32_t)r; /* any bit pattern */
    /* A value of moderate magnitude, with fractions that matter. */
    float v = (float)((int64_t)(r & 0xFFFFFF) - 0x800000) /
              (float)(1u << (r >> 24 & 15));
    uint32_t b;
    memcpy(&b, &v, 4);
    return b;
  }
  if (bits == 64) {
    if (pick < 2) return k_f64_special[r % COUNT(k_f64_special)];
    if (pick == 2) return r | (tv_rand(t) & 0xE000000000000000ULL);
    double v = (double)((int64_t)(r & 0xFFFFFFFFFFFFULL) - 0x800000000000LL) /
               (double)(1ULL << (r >> 48 & 31));
    uint64_t b;
    memcpy(&b, &v, 8);
    return b;
  }
  if (pick < 3) return k_f16_special[r % COUNT(k_f16_special)];
  return r & 0xFFFF;
}

void tv_fill(tv_ctx *t, void *dst, size_t n, enum tv_lanes lanes) {
  static const unsigned lane_bytes[] = {8, 1, 2, 4, 8, 4, 8, 2};
  unsigned char *p = dst;
  unsigned lb = lane_bytes[lanes];
  for (size_t i = 0; i + lb <= n; i += lb) {
    uint64_t v;
    switch (lanes) {
      case TV_LF32: v = float_lane(t, 32); break;
      case TV_LF64: v = float_lane(t, 64); break;
      case TV_LF16: v = float_lane(t, 16); break;
      case TV_BYTES: v = tv_rand(t); break;
      default: v = int_lane(t, lb * 8); break;
    }
    memcpy(p + i, &v, lb); /* little-endian on both sides */
  }
  for (size_t i = n / lb * lb; i < n; i++) p[i] = (unsigned char)tv_rand(t);
}

/* ---- comparison -------------------------------------------------------- */

static int lane_equal(const unsigned char *a, const unsigned char *b,
                      unsigned lb, enum tv_kind kind, unsigned param,
                      int exact) {
  if (memcmp(a, b, lb) == 0) return 1;
  uint64_t x = 0, y = 0;
  memcpy(&x, a, lb);
  memcpy(&y, b, lb);
  int xnan, ynan;
  double xv, yv;
  /* Sign and payload of a NaN are free, its quiet bit (the top fraction
   * bit) is not: x86 quiets every NaN an arithmetic step returns and
   * copies the bits where it moves a value. */
  uint64_t quiet = (uint64_t)1 << (lb == 2 ? 9 : lb == 4 ? 22 : 51);
  if (lb == 2) {
    xnan = (x & 0x7c00) == 0x7c00 && (x & 0x3ff);
    ynan = (y & 0x7c00) == 0x7c00 && (y & 0x3ff);
    return xnan && ynan && (x & quiet) == (y & quiet);
  }
  if (lb == 4) {
    float fx, fy;
    memcpy(&fx, a, 4);
    memcpy(&fy, b, 4);
    xv = fx, yv = fy;
  } else {
    memcpy(&xv, a, 8);
    memcpy(&yv, b, 8);
  }
  xnan = isnan(xv), ynan = isnan(yv);
  if (xnan || ynan) return xnan && ynan && (x & quiet) == (y & quiet);
  if (!exact && (kind == TV_APPROX_F32 || kind == TV_APPROX_F64)) {
    if (isinf(xv) || isinf(yv)) return xv == yv;
    return fabs(xv - yv) <= fabs(xv) * 1.5 * ldexp(1.0, -(int)param);
  }
  return 0;
}

static int result_equal(const unsigned char *want, const unsigned char *got,
                        size_t n, enum tv_kind kind, unsigned param,
                        int exact) {
  unsigned lb = kind == TV_F16                                 ? 2
                : kind == TV_F32 || kind == TV_APPROX_F32      ? 4
                : kind == TV_F64 || kind == TV_APPROX_F64      ? 8
                                                               : 0;
  if (lb == 0 || n % lb) return memcmp(want, got, n) == 0;
  for (size_t i = 0; i < n; i += lb)
    if (!lane_equal(want + i, got + i, lb, kind, param, exact)) return 0;
  return 1;
}

static void show(const char *label, const unsigned char *p, size_t n) {
  fprintf(stderr, "    %-8s", label);
  for (size_t i = n; i-- > 0;) fprintf(stderr, "%02x%s", p[i], i && i % 8 == 0 ? "_" : "");
  fprintf(stderr, "  (lane 0 rightmost)\n");
}

/* ---- floating-point control register ----------------------------------- */

static uint64_t read_fpcr(void) {
#if TV_REFERENCE_SIDE
  return 0;
#else
  uint64_t v;
  __asm__ volatile("mrs %0, fpcr" : "=r"(v));
  return v;
#endif
}

void tv_fpcr_resync(tv_ctx *t) { t->fpcr = read_fpcr(); }

#if !TV_REFERENCE_SIDE
const char *tv_imm_what(const char *prefix, const char *spelling) {
  static char name[256];
  snprintf(name, sizeof name, "%s%s", prefix, spelling);
  return name;
}
#endif

/* ---- emit ---------------------------------------------------------------- */

void tv_emit(tv_ctx *t, const char *what, const void *bytes, size_t n,
             enum tv_kind kind, unsigned param) {
  uint32_t h = name_hash(what);
  unsigned long index = t->records++;
  if (t->writing) {
    unsigned char head[8] = {(unsigned char)h, (unsigned char)(h >> 8),
                             (unsigned char)(h >> 16), (unsigned char)(h >> 24),
                             (unsigned char)kind, (unsigned char)param,
                             (unsigned char)n, (unsigned char)(n >> 8)};
    fwrite(head, 1, 8, t->out);
    fwrite(bytes, 1, n, t->out);
    return;
  }
  uint64_t fpcr = read_fpcr();
  if (fpcr != t->fpcr) {
    t->failures++;
    fprintf(stderr, "%s #%lu %s: FPCR changed from %#llx to %#llx\n",
            tv_family_name, index, what, (unsigned long long)t->fpcr,
            (unsigned long long)fpcr);
    t->fpcr = fpcr;
  }
  const unsigned char *rec = t->data + t->pos;
  if (t->pos + 8 > t->size) {
    fprintf(stderr, "%s #%lu %s: vector file ends early; regenerate it\n",
            tv_family_name, index, what);
    exit(1);
  }
  uint32_t fh = rec[0] | rec[1] << 8 | rec[2] << 16 | (uint32_t)rec[3] << 24;
  size_t fn = rec[6] | rec[7] << 8;
  if (fh != h || fn != n || t->pos + 8 + fn > t->size) {
    fprintf(stderr,
            "%s #%lu %s: vector file out of step with the test source; "
            "regenerate it\n",
            tv_family_name, index, what);
    exit(1);
  }
  const unsigned char *want = rec + 8;
  t->pos += 8 + fn;
  /* Against x86 silicon the reference side must agree bit for bit, but
   * for a NaN's sign and payload: x86 models differ there (the dot
   * product's NaN, for one), so a record made on one machine holds on
   * every other. The approximations stay exact. */
  int same = result_equal(want, bytes, n, (enum tv_kind)rec[4], rec[5],
                          TV_REFERENCE_SIDE);
  if (!same) {
    if (t->failures < k_max_shown) {
      fprintf(stderr, "%s #%lu %s: result differs\n", tv_family_name, index,
              what);
      show("x86", want, n);
      show("trovec", bytes, n);
    }
    t->failures++;
  }
}

/* ---- driver ------------------------------------------------------------ */

static unsigned char *read_file(const char *path, size_t *size) {
  FILE *f = fopen(path, "rb");
  if (!f) return NULL;
  size_t cap = 1 << 16, len = 0;
  unsigned char *buf = malloc(cap);
  size_t got;
  while (buf && (got = fread(buf + len, 1, cap - len, f)) > 0) {
    len += got;
    if (len == cap) buf = realloc(buf, cap *= 2);
  }
  fclose(f);
  *size = len;
  return buf;
}

static int usage(const char *prog) {
  fprintf(stderr,
          "usage: %s write <vector file>   (x86 reference side)\n"
          "       %s check <vector file> [SVE vector bytes [neon]]\n",
          prog, prog);
  return 2;
}

#if !TV_REFERENCE_SIDE
/* Set by `neon` on the command line: TV_NEON calls the hidden forms. */
int tv_neon_forms;
void tv_neon_missing(const char *name) {
  fprintf(stderr, "%s: %s_neon is not linked into this program\n", tv_family_name, name);
  exit(1);
}
#endif

int main(int argc, char **argv) {
  tv_ctx t = {.seed = 0x9E3779B97F4A7C15ULL};
  if (argc < 3) return usage(argv[0]);
#if TV_REFERENCE_SIDE
  if (!tv_cpu_supported()) {
    printf("%s: this CPU lacks the family's instruction sets; skipped\n",
           tv_family_name);
    /* Rewriting all files must not fail for one family; a check skips. */
    return strcmp(argv[1], "write") == 0 ? 0 : 77;
  }
#else
  if (argc > 3) {
    long want = strtol(argv[3], NULL, 10);
    long vl = prctl(PR_SVE_GET_VL) & PR_SVE_VL_LEN_MASK;
    if (vl != want) {
      fprintf(stderr, "%s: SVE vector length is %ld bytes, expected %ld\n",
              tv_family_name, vl, want);
      return 1;
    }
  }
  if (argc > 4) {
    if (strcmp(argv[4], "neon") != 0) return usage(argv[0]);
    tv_neon_forms = 1;
  }
#endif
  if (strcmp(argv[1], "write") == 0 && TV_REFERENCE_SIDE) {
    t.writing = 1;
    t.out = fopen(argv[2], "wb");
    if (!t.out) {
      perror(argv[2]);
      return 1;
    }
    fwrite(k_magic, 1, 8, t.out);
    tv_family_run(&t);
    if (fclose(t.out) != 0) {
      perror(argv[2]);
      return 1;
    }
    printf("%s: %lu results written to %s\n", tv_family_name, t.records,
           argv[2]);
    return 0;
  }
  if (strcmp(argv[1], "check") != 0) return usage(argv[0]);
  t.data = read_file(argv[2], &t.size);
  if (!t.data || t.size < 8 || memcmp(t.data, k_magic, 8) != 0) {
    fprintf(stderr, "%s: cannot read vector file %s\n", tv_family_name,
            argv[2]);
    return 1;
  }
  t.pos = 8;
  tv_fpcr_resync(&t);
  tv_family_run(&t);
  if (t.pos != t.size) {
    fprintf(stderr, "%s: vector file has results the source no longer emits;"
                    " regenerate it\n", tv_family_name);
    return 1;
  }
  printf("%s: %lu results checked, %lu differ\n", tv_family_name, t.records,
         t.failures);
  return t.failures ? 1 : 0;
}
