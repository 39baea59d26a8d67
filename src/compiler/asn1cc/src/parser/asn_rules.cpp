// The ASN.1 grammar table (rules are filled in by the grammar builder).
#include "peg_ctx/asn_rules.h"

PegRule g_asnPegRules[ASN_PEG_RULE_COUNT];
