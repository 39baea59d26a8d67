// Interoperability with Debian's asn1c: every peer row's value encodes to
// the canonical document asn1c writes for it, where the two formats agree,
// and both the canonical and the basic (indented) documents decode back to
// the value. Built once per storage form.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "value_compare.h"
#include "xer_harness.h"

extern "C" {
#include "ber_peer_values.h"
#include "xer_peer_index.h"
}

namespace {

struct PeerDocument {
    const char *label;
    const char *canonical;
    const char *basic;
};

const PeerDocument kDocuments[] = {
#include "xer_peer_documents.inc"
};

// Where the peer's XER differs from what this runtime writes:
// - lists of BOOLEAN and of CHOICE values: the peer writes the items bare,
//   as X.693 value lists (<true/><false/>, <circle>1</circle>); this
//   runtime wraps every item in the item's element (<BOOLEAN>, <Shape>)
//   and reads both forms;
// - a 64-bit value beyond the peer's native integer: the peer writes a hex
//   dump, which is no XER integer and is not read.
bool WrittenDifferently(const std::string &label)
{
    return label == "flags_tft" || label == "tagged_tft" || label == "nest" || label == "uint64_max";
}

bool Unreadable(const std::string &label) { return label == "uint64_max"; }

// The peer's value came from DER, which leaves out members equal to their
// DEFAULT; the C value of these rows holds them, and XER writes them.
bool ValueHoldsDefaults(const std::string &label)
{
    return label.find("_given") != std::string::npos;
}

const BerPeerValue *FindValue(const std::string &label)
{
    for (size_t i = 0; i < g_berPeerValueCount; i++) {
        if (label == g_berPeerValues[i].label) {
            return &g_berPeerValues[i];
        }
    }
    return nullptr;
}

bool PointerForm() { return CODEC_GET_XER_PEER_CTX()->pointerMode != 0; }

class XerPeerTest : public ::testing::TestWithParam<PeerDocument> {};

TEST_P(XerPeerTest, EncodesLikeThePeerAndDecodesBothForms)
{
    const PeerDocument &doc = GetParam();
    const BerPeerValue *row = FindValue(doc.label);
    ASSERT_NE(row, nullptr) << "no C value for " << doc.label;
    const AsnDesc *desc = CODEC_GET_XER_PEER_DESC(row->descIndex);

    if (!WrittenDifferently(doc.label) && !ValueHoldsDefaults(doc.label)) {
        XerHarness h(PointerForm());
        EXPECT_EQ(h.Encode(desc, row->value), doc.canonical);
    }
    if (Unreadable(doc.label)) {
        return;
    }
    for (const char *text : { doc.canonical, doc.basic }) {
        std::string document(text);
        XerHarness h(PointerForm());
        std::vector<uint8_t> decoded(desc->size, 0xA5);
        int64_t used = h.Decode(document, desc, decoded.data());
        ASSERT_GT(used, 0) << "error " << -used << " in\n" << document;
        // Only the line break the peer writes after the document is left.
        EXPECT_EQ(document.find_first_not_of(" \n", static_cast<size_t>(used)), std::string::npos);
        AsnCtx compare = *h.ctx();
        compare.rule = ASN_BER;  // the comparison walks the module's ber tables
        EXPECT_EQ(DescribeValueDifference(CODEC_GET_BER_PEER_DESC(row->descIndex), row->value, decoded.data(), &compare),
                  "") << document;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, XerPeerTest, ::testing::ValuesIn(kDocuments),
                         [](const ::testing::TestParamInfo<PeerDocument> &info) { return std::string(info.param.label); });

TEST(CodaraXerPeer, EveryDocumentHasItsValue)
{
    EXPECT_EQ(sizeof kDocuments / sizeof kDocuments[0], g_berPeerValueCount);
}

// The decoder only reads its input: a document on a read-only page, ending
// at the page's end, decodes.
TEST(CodaraXerPeer, InputMayBeReadOnly)
{
    const std::string doc =
        "<Nest><shapes><Shape><label>a&amp;b</label></Shape></shapes><oid>1.2</oid><tail><true/></tail></Nest>";
    long page = sysconf(_SC_PAGESIZE);
    void *mem = mmap(nullptr, static_cast<size_t>(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    uint8_t *text = static_cast<uint8_t *>(mem) + page - doc.size();
    std::memcpy(text, doc.data(), doc.size());
    ASSERT_EQ(mprotect(mem, static_cast<size_t>(page), PROT_READ), 0);
    XerHarness h(PointerForm());
    AsnBuf buf = { text, static_cast<uint32_t>(doc.size()), 0 };
    AsnInit(h.ctx(), &buf);
    const AsnDesc *nest = CODEC_GET_XER_PEER_DESC(CODEC_IDX_BER_PEER_NEST);
    std::vector<uint8_t> value(nest->size);
    EXPECT_EQ(AsnDecode(nest, value.data(), h.ctx()), static_cast<int64_t>(doc.size()));
    munmap(mem, static_cast<size_t>(page));
}

}  // namespace
