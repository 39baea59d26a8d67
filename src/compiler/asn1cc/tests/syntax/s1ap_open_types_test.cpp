// The open types of the S1AP module: for procedures and protocol IEs picked
// by hand from the module text, each key must select the type the object
// pairs with it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "compile_helper.h"

namespace {

struct Alternative {
    uint32_t key;
    const char* type;
};

// The open-type member that carries key, or null.
const AsnCmMemberInfo* MemberWithKey(const Compiled& c, const AsnTypeInfo& open, uint32_t key)
{
    for (uint32_t i = 0; i < open.memberCount; ++i) {
        const AsnCmMemberInfo& m = c.tabs->cmMembers[open.memberStart + i];
        if (m.openTypeKey == key) {
            return &m;
        }
    }
    return nullptr;
}

void ExpectAlternatives(const Compiled& c, const std::string& openName, const std::vector<Alternative>& rows)
{
    const AsnTypeInfo* open = c.Desc(openName);
    ASSERT_NE(open, nullptr) << openName;
    EXPECT_EQ(open->asnType, kAsnOpenType) << openName;
    for (const auto& row : rows) {
        const AsnCmMemberInfo* m = MemberWithKey(c, *open, row.key);
        ASSERT_NE(m, nullptr) << openName << " key " << row.key;
        ASSERT_NE(c.Desc(row.type), nullptr) << row.type;
        EXPECT_EQ(m->descIndex, c.Desc(row.type)->index) << openName << " key " << row.key << " " << row.type;
    }
}

TEST(SyntaxS1ap, OpenTypeAlternativesPairKeysWithTypes)
{
    std::ifstream in(std::string(ASN1CC_SHARED_ASN1_DIR) + "/s1ap_14_4_0.asn");
    if (!in) {
        GTEST_SKIP() << "shared ASN.1 modules not found";
    }
    std::stringstream text;
    text << in.rdbuf();
    auto c = CompileAsn(text.str(), {ASN_METHOD_APER});
    ASSERT_EQ(c->gen, RET_OK) << c->log.substr(0, 400);

    // PROCEDURE CODE values: id-HandoverPreparation 0, id-Paging 10,
    // id-initialUEMessage 12, id-S1Setup 17.
    ExpectAlternatives(*c, "InitiatingMessage::value",
                       {{0, "HandoverRequired"}, {10, "Paging"}, {12, "InitialUEMessage"}, {17, "S1SetupRequest"}});
    ExpectAlternatives(*c, "SuccessfulOutcome::value", {{0, "HandoverCommand"}, {17, "S1SetupResponse"}});
    ExpectAlternatives(*c, "UnsuccessfulOutcome::value",
                       {{0, "HandoverPreparationFailure"}, {17, "S1SetupFailure"}});
    // Protocol IEs of HandoverRequired: id-MME-UE-S1AP-ID 0, id-HandoverType 1,
    // id-Cause 2, id-eNB-UE-S1AP-ID 8.
    ExpectAlternatives(*c, "HandoverRequired::protocolIEs::SEQUENCE::value",
                       {{0, "MME-UE-S1AP-ID"}, {1, "HandoverType"}, {2, "Cause"}, {8, "ENB-UE-S1AP-ID"}});
    // Paging and InitialUEMessage have no outcome: their codes are absent there.
    EXPECT_EQ(MemberWithKey(*c, *c->Desc("SuccessfulOutcome::value"), 10), nullptr);
    EXPECT_EQ(MemberWithKey(*c, *c->Desc("UnsuccessfulOutcome::value"), 12), nullptr);
}

}  // namespace
