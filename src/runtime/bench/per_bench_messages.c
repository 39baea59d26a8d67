/*
 * The real-module messages of the benchmark: an RRC RRCConnectionRequest
 * (UL-CCCH-Message of rrc_8_6_0.asn) and an S1AP S1 Setup Request, filled
 * into the static-array values of the test tables.
 */
#include <string.h>

#include "per_bench_messages.h"

/* Clears the message, then sets the choice indices for the same path that per_bench_rrc_asn1c.c
   selects by name: c1, rrcConnectionRequest, the r8 extension and s-TMSI. */
void BenchFillRrc(RrcUlCcchMessage *m)
{
    memset(m, 0, sizeof *m);
    m->message.choice = 0;
    m->message.u.c1.choice = 1;
    RrcConnectionRequest *req = &m->message.u.c1.u.rrcConnectionRequest;
    req->criticalExtensions.choice = 0;
    RrcConnectionRequestR8 *r8 = &req->criticalExtensions.u.rrcConnectionRequestR8;
    r8->ueIdentity.choice = 0;
    /* mmec and mTMSI are static arrays inside the value, so they are written in place with no
       allocation. */
    r8->ueIdentity.u.sTMSI.mmec.item[0] = BENCH_RRC_MMEC;
    memcpy(r8->ueIdentity.u.sTMSI.mTMSI.item, BENCH_RRC_M_TMSI, 4);
    r8->establishmentCause = BENCH_RRC_CAUSE;
}

/* Appends the next IE to the S1 Setup Request's protocolIEs in place, sets its id, criticality and
   value member, and returns it for the caller to fill. */
static S1apSetupIeField *AddIe(S1apPdu *pdu, uint16_t id, uint32_t criticality, uint8_t choice)
{
    S1apSetupIes *ies = &pdu->u.initiatingMessage.value.u.s1SetupRequest17.protocolIEs;
    S1apSetupIeField *f = &ies->item[ies->cnt++];
    f->id = id;
    f->criticality = criticality;
    f->value.choice = choice;
    return f;
}

void BenchFillS1ap(S1apPdu *pdu)
{
    static const uint8_t plmn[3] = { 0x21, 0xF3, 0x54 };
    memset(pdu, 0, sizeof *pdu);
    /* procedureCode 17 matches the s1SetupRequest17 member that AddIe fills. */
    pdu->u.initiatingMessage.procedureCode = 17;
    /* The IE ids pair with the value members named after them: 59 globalENBID, 60 eNBname, 64
       supportedTAs and 137 pagingDRX. */
    S1apGlobalEnbId *g = &AddIe(pdu, 59, 0, 0)->value.u.globalENBID59;
    memcpy(g->pLMNidentity.item, plmn, 3);
    memcpy(g->eNBID.u.macroEnbId.item, "\xAB\xCD\xE0", 3);
    S1apEnbName *name = &AddIe(pdu, 60, 1, 1)->value.u.eNBname60;
    /* 13 is the length of "eNB-Berlin-17", which has no terminator stored. */
    name->len = 13;
    memcpy(name->item, "eNB-Berlin-17", 13);
    S1apSupportedTas *tas = &AddIe(pdu, 64, 0, 2)->value.u.supportedTAs64;
    /* Tracking area i gets tAC octet i + 1 and i + 1 broadcast PLMNs, so 1 + 2 + 3 + 4 = 10 PLMN
       entries in all. */
    for (int i = 0; i < 4; i++) {
        S1apSupportedTasItem *t = &tas->item[tas->cnt++];
        t->tAC.item[1] = (uint8_t)(i + 1);
        for (int k = 0; k <= i; k++) {
            memcpy(t->broadcastPLMNs.item[t->broadcastPLMNs.cnt++].item, plmn, 3);
        }
    }
    AddIe(pdu, 137, 1, 3)->value.u.pagingDRX137 = 2;
}
