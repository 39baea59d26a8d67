/*
 * Static-array C values matching the rows of peers/per_peer_values.erl.
 */
#include "peer_values.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

#include "asn_codec_types.h"

// Built once, on the first call, from the included row list; later callers share the same vector.
const std::vector<PeerVector> &PeerVectors()
{
    static const std::vector<PeerVector> vectors = {
#include "per_peer_vectors.inc"
    };
    return vectors;
}

// Returns a copy of the calling thread's context: the pointer form when pointerMode is true, the
// static-array form otherwise.
AsnCtx PeerContext(bool pointerMode)
{
    AsnCtx ctx = pointerMode ? g_perPeerCtx_P : g_perPeerCtx_S;
    return ctx;
}

// Parses two-digit hex octets separated by spaces, each optionally followed by *count in decimal
// to repeat it: "0A FF*3" gives 0A FF FF FF. Empty or all-space text gives an empty vector.
std::vector<uint8_t> PeerOctets(const char *text)
{
    std::vector<uint8_t> out;
    const char *p = text;
    while (*p != '\0') {
        while (*p == ' ') {
            p++;
        }
        // Trailing spaces end the loop here instead of being read as a pair.
        if (*p == '\0') {
            break;
        }
        // Copies just the two digits into a terminated buffer, so strtoul cannot read into the
        // next token.
        char hex[3] = { p[0], p[1], 0 };
        uint8_t octet = (uint8_t)strtoul(hex, nullptr, 16);
        p += 2;
        // The repeat count defaults to 1; a *0 suffix drops the octet entirely.
        unsigned long count = 1;
        if (*p == '*') {
            char *end;
            count = strtoul(p + 1, &end, 10);
            p = end;
        }
        out.insert(out.end(), count, octet);
    }
    return out;
}

namespace {

// Records the value's raw object bytes with the descriptor index it is encoded against. The values
// built here are scalars or packed _S types, whose items sit inline in those bytes.
template <class T>
PeerValue Of(int idx, const T &v)
{
    PeerValue out;
    out.descIndex = idx;
    out.bytes.assign(reinterpret_cast<const uint8_t *>(&v), reinterpret_cast<const uint8_t *>(&v) + sizeof v);
    return out;
}

// Sets len from strlen, so the text ends at its first NUL and must fit the item capacity; Text(v,
// "hi") gives len 2.
template <class T>
void Text(T &s, const char *text)
{
    s.len = (uint16_t)strlen(text);
    memcpy(s.item, text, s.len);
}

// Sets len to n and writes n copies of octet; e.g. Fill(v, 'A', 20) fills all 20 octets of a Prn.
template <class T>
void Fill(T &s, uint8_t octet, uint16_t n)
{
    s.len = n;
    memset(s.item, octet, n);
}

using Builder = std::function<PeerValue()>;

// Defers building: the lambda captures idx and v by copy and makes a new PeerValue each time it is
// called.
template <class T>
Builder Num(int idx, T v)
{
    return [=] { return Of(idx, v); };
}

// calloc zeroes the whole value first, so presence bits, counts and lengths that fill leaves alone
// stay 0. For example, osvar_0 yields len 0 and bsbig_40000 keeps all its payload octets zero.
// Allocating on the heap keeps large types such as OsUc_S (20002 bytes) off the stack.
template <class T>
Builder Build(int idx, std::function<void(T &)> fill)
{
    return [=] {
        T *v = static_cast<T *>(calloc(1, sizeof(T)));
        fill(*v);
        PeerValue out = Of(idx, *v);
        free(v);
        return out;
    };
}

// Maps each row label to its builder and is built once, on first use. Scalars go through Num;
// structured values go through Build with a lambda that sets only the fields the row needs.
const std::map<std::string, Builder> &Builders()
{
    static const std::map<std::string, Builder> builders = {
        { "nul", Num<uint8_t>(IDX_NUL, 0) },
        { "bool_true", Num<uint8_t>(IDX_BOOL, 1) },
        { "bool_false", Num<uint8_t>(IDX_BOOL, 0) },
        { "intc7_5", Num<uint8_t>(IDX_INTC7, 5) },
        { "intneg_m100", Num<int8_t>(IDX_INTNEG, -100) },
        { "intneg_100", Num<int8_t>(IDX_INTNEG, 100) },
        { "intr255_254", Num<uint8_t>(IDX_INTR255, 254) },
        { "intr256_255", Num<uint8_t>(IDX_INTR256, 255) },
        { "intr64k_65535", Num<uint16_t>(IDX_INTR64K, 65535) },
        { "intr64k1_65536", Num<uint32_t>(IDX_INTR64K1, 65536) },
        { "intr64k1_3", Num<uint32_t>(IDX_INTR64K1, 3) },
        { "intbig_max", Num<uint32_t>(IDX_INTBIG, 4294967295u) },
        { "intbig_256", Num<uint32_t>(IDX_INTBIG, 256) },
        { "intone", Num<uint8_t>(IDX_INTONE, 5) },
        { "intext_50", Num<int64_t>(IDX_INTEXT, 50) },
        { "intext_1000", Num<int64_t>(IDX_INTEXT, 1000) },
        { "intext_m1", Num<int64_t>(IDX_INTEXT, -1) },
        { "intsc_100", Num<int64_t>(IDX_INTSC, 100) },
        { "intsc_227", Num<int64_t>(IDX_INTSC, 227) },
        { "intsc_300", Num<int64_t>(IDX_INTSC, 300) },
        { "intsc_big", Num<int64_t>(IDX_INTSC, 100000) },
        { "intuc_0", Num<int64_t>(IDX_INTUC, 0) },
        { "intuc_128", Num<int64_t>(IDX_INTUC, 128) },
        { "intuc_m129", Num<int64_t>(IDX_INTUC, -129) },
        { "intuc_min", Num<int64_t>(IDX_INTUC, INT64_MIN) },
        { "enum3_c", Num<uint32_t>(IDX_ENUM3, 2) },
        { "enumext_b", Num<uint32_t>(IDX_ENUMEXT, 1) },
        { "enumext_e", Num<uint32_t>(IDX_ENUMEXT, 4) },
        { "enumone", Num<uint32_t>(IDX_ENUMONE, 0) },
        { "enumbig_x0", Num<uint32_t>(IDX_ENUMBIG, 3) },
        { "enumbig_x63", Num<uint32_t>(IDX_ENUMBIG, 66) },
        { "enumbig_x64", Num<uint32_t>(IDX_ENUMBIG, 67) },
        { "enumbig_x69", Num<uint32_t>(IDX_ENUMBIG, 72) },
        { "real_1", Num<double>(IDX_REAL, 1.0) },
        { "real_3", Num<double>(IDX_REAL, 3.0) },
        { "real_m0_75", Num<double>(IDX_REAL, -0.75) },
        { "real_big", Num<double>(IDX_REAL, std::ldexp(1.0, 1000)) },
        { "real_tiny", Num<double>(IDX_REAL, std::ldexp(1.0, -60)) },
        { "oid_rsa", Build<Oid_S>(IDX_OID, [](Oid_S &v) {
              // Arcs go into item in order, and cnt says how many of the 64 slots are used.
              v.cnt = 4;
              v.item[0] = 1, v.item[1] = 2, v.item[2] = 840, v.item[3] = 113549;
          }) },
        { "oid_2_999_3", Build<Oid_S>(IDX_OID, [](Oid_S &v) {
              v.cnt = 3;
              v.item[0] = 2, v.item[1] = 999, v.item[2] = 3;
          }) },
        { "bs16", Build<Bs16_S>(IDX_BS16, [](Bs16_S &v) { v.item[0] = 0xA5, v.item[1] = 0xC3; }) },
        { "bs17", Build<Bs17_S>(IDX_BS17, [](Bs17_S &v) { v.item[0] = 0xA5, v.item[1] = 0xC3, v.item[2] = 0x80; }) },
        { "bsvar_12", Build<BsVar_S>(IDX_BSVAR, [](BsVar_S &v) { v.bitCnt = 12, v.item[0] = 0xAB, v.item[1] = 0xC0; }) },
        { "bsbig_40000", Build<BsBig_S>(IDX_BSBIG, [](BsBig_S &v) { v.bitCnt = 40000; }) },
        { "os2", Build<Os2_S>(IDX_OS2, [](Os2_S &v) { v.item[0] = 1, v.item[1] = 2; }) },
        { "os3", Build<Os3_S>(IDX_OS3, [](Os3_S &v) { v.item[0] = 1, v.item[1] = 2, v.item[2] = 3; }) },
        { "os4ext_4", Build<Os4Ext_S>(IDX_OS4EXT, [](Os4Ext_S &v) { Text(v, "\x01\x02\x03\x04"); }) },
        { "os4ext_5", Build<Os4Ext_S>(IDX_OS4EXT, [](Os4Ext_S &v) { Text(v, "\x01\x02\x03\x04\x05"); }) },
        { "osvar_3", Build<OsVar_S>(IDX_OSVAR, [](OsVar_S &v) { Text(v, "\x09\x08\x07"); }) },
        { "osvar_0", Build<OsVar_S>(IDX_OSVAR, [](OsVar_S &) {}) },
        { "osuc_200", Build<OsUc_S>(IDX_OSUC, [](OsUc_S &v) { Fill(v, 0x5A, 200); }) },
        { "osuc_20000", Build<OsUc_S>(IDX_OSUC, [](OsUc_S &v) { Fill(v, 0x33, 20000); }) },
        { "ia5var_1", Build<Ia5Var_S>(IDX_IA5VAR, [](Ia5Var_S &v) { Text(v, "x"); }) },
        { "ia5var_2", Build<Ia5Var_S>(IDX_IA5VAR, [](Ia5Var_S &v) { Text(v, "xy"); }) },
        { "ia5fix3", Build<Ia5Fix3_S>(IDX_IA5FIX3, [](Ia5Fix3_S &v) { Text(v, "abc"); }) },
        { "num_12_3", Build<Str16_S>(IDX_NUM, [](Str16_S &v) { Text(v, "12 3"); }) },
        { "num3_12", Build<Str16_S>(IDX_NUM3, [](Str16_S &v) { Text(v, "12"); }) },
        { "num4_12", Build<Str16_S>(IDX_NUM4, [](Str16_S &v) { Text(v, "12"); }) },
        { "prn_hello", Build<Prn_S>(IDX_PRN, [](Prn_S &v) { Text(v, "Hello, World"); }) },
        { "prn_long", Build<Prn_S>(IDX_PRN, [](Prn_S &v) { Fill(v, 'A', 20); }) },
        { "vis_abc", Build<Str16_S>(IDX_VIS, [](Str16_S &v) { Text(v, "a b~c"); }) },
        { "utf_text", Build<Str16_S>(IDX_UTF, [](Str16_S &v) { Text(v, "caf\xC3\xA9"); }) },
        { "seq_min", Build<Seq_S>(IDX_SEQ, [](Seq_S &v) { v.a = 3, v.bitDPresent = 1, v.d = 5; }) },
        { "seq_root", Build<Seq_S>(IDX_SEQ, [](Seq_S &v) {
              // b, c and d are present; e, f and g keep their zeroed presence bits.
              v.a = 15, v.bitBPresent = 1, v.b = 1, v.bitCPresent = 1, v.bitDPresent = 1, v.d = 200;
              Text(v.c, "hi");
          }) },
        { "seq_ext_f", Build<Seq_S>(IDX_SEQ, [](Seq_S &v) {
              // b is present with value 0, so presence comes from the set bit, not from a nonzero
              // value.
              v.a = 1, v.bitBPresent = 1, v.b = 0, v.bitDPresent = 1, v.d = 5, v.bitFPresent = 1, v.f = 1;
          }) },
        { "seq_ext_all", Build<Seq_S>(IDX_SEQ, [](Seq_S &v) {
              // Every optional member is present, and f is present with value 0.
              v.a = 2, v.bitCPresent = 1, v.bitDPresent = 1, v.d = 7, v.bitEPresent = 1, v.e = 6;
              v.bitFPresent = 1, v.f = 0, v.bitGPresent = 1;
              Text(v.c, "abc");
              Text(v.g, "\x01\x02\x03");
          }) },
        { "seq_ext_g200", Build<Seq_S>(IDX_SEQ, [](Seq_S &v) {
              // g carries 200 octets, within its capacity of 256.
              v.a = 0, v.bitDPresent = 1, v.d = 5, v.bitGPresent = 1;
              Fill(v.g, 0x77, 200);
          }) },
        { "empty", Num<uint8_t>(IDX_EMPTY, 0) },
        { "ch_i", Build<Ch_S>(IDX_CH, [](Ch_S &v) { v.choice = 0, v.u.i = 2; }) },
        { "ch_b", Build<Ch_S>(IDX_CH, [](Ch_S &v) { v.choice = 1, v.u.b = 1; }) },
        { "ch_s", Build<Ch_S>(IDX_CH, [](Ch_S &v) { v.choice = 2, Text(v.u.s, "ext"); }) },
        { "ch_n", Build<Ch_S>(IDX_CH, [](Ch_S &v) { v.choice = 3; }) },
        { "seqof_3", Build<SeqOf_S>(IDX_SEQOF, [](SeqOf_S &v) { v.cnt = 3, v.item[0] = 1, v.item[1] = 2, v.item[2] = 255; }) },
        { "seqofuc_5", Build<SeqOfUc_S>(IDX_SEQOFUC, [](SeqOfUc_S &v) {
              // Five of the eight item slots are used.
              v.cnt = 5, v.item[0] = 1, v.item[1] = 0, v.item[2] = 1, v.item[3] = 1, v.item[4] = 0;
          }) },
        { "field_1", Build<Field_S>(IDX_FIELD, [](Field_S &v) { v.id = 1, v.value.choice = 0, v.value.u.intR2561 = 77; }) },
        { "field_2_100", Build<Field_S>(IDX_FIELD, [](Field_S &v) { v.id = 2, v.value.choice = 1, Fill(v.value.u.osUc2, 0x11, 99); }) },
        { "field_2_200", Build<Field_S>(IDX_FIELD, [](Field_S &v) { v.id = 2, v.value.choice = 1, Fill(v.value.u.osUc2, 0x22, 198); }) },
        { "field_2_20000", Build<Field_S>(IDX_FIELD, [](Field_S &v) { v.id = 2, v.value.choice = 1, Fill(v.value.u.osUc2, 0x44, 16383); }) },
        { "ielist_2", Build<IeList_S>(IDX_IELIST, [](IeList_S &v) {
              // Uses two of the four slots: item 0 takes alternative 0 (intR2561), and item 1
              // takes alternative 1 (osUc2) with three octets.
              v.cnt = 2;
              v.item[0].id = 1, v.item[0].value.choice = 0, v.item[0].value.u.intR2561 = 77;
              v.item[1].id = 2, v.item[1].value.choice = 1, Text(v.item[1].value.u.osUc2, "\x01\x02\x03");
          }) },
    };
    return builders;
}

} // namespace

// Looks up label and, when it is found, runs its builder, so each call produces a fresh value. An
// unknown label returns false and leaves *out untouched.
bool PeerValueOf(const std::string &label, PeerValue *out)
{
    auto it = Builders().find(label);
    if (it == Builders().end()) {
        return false;
    }
    *out = it->second();
    return true;
}
