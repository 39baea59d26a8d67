/* Checks that one test module adds to its rows (CHECKS of codara_e2e_add):
 * cases the rows cannot express, such as a refusal. The runner calls
 * RunnerChecks after the rows; it prints a line for each failure and
 * returns their count. */
#ifndef CODARA_E2E_RUNNER_CHECKS_H
#define CODARA_E2E_RUNNER_CHECKS_H

#include <stddef.h>

#include "codec_testcases.h"

int RunnerChecks(AsnCtx *ctx, const CodecTestCase *cases, size_t count);

/* The descriptor of the row of a value, or NULL. */
const AsnDesc *RunnerRowDesc(const CodecTestCase *cases, size_t count, const char *value);

/* Decodes size bytes at in into value (desc->size bytes, zeroed first);
 * the decoder's result. The caller reads the value, then calls AsnFree. */
int64_t RunnerDecode(AsnCtx *ctx, const AsnDesc *desc, const uint8_t *in, size_t size, void *value);

#endif
