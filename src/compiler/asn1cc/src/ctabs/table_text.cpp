/*
 * Small text pieces used by the table writers: row indentation, tag initialisers, ASN_TYPE_* names
 * and signed 64-bit literals.
 */
#include "table_text.h"

namespace ctabs {

const char kRowIndent[] = "        ";

void AddTagInfo(std::string& text, const LocalTag& tag)
{
    static const char* const kClassNames[] = {
        "BER_TAG_CLASS_UNIVERSAL", "BER_TAG_CLASS_APPLICATION",
        "BER_TAG_CLASS_CONTEXT_SPECIFIC", "BER_TAG_CLASS_PRIVATE",
    };
    text += "{ ";
    text += tag.hasNumber ? std::to_string(tag.number) + ", " : "-1, ";
    // Class codes 0 to 3 index kClassNames. An unset or out-of-range class writes UNIVERSAL, an
    // unset mode writes IMPLICIT, and an unset number writes -1.
    text += (tag.hasClass && tag.tagClass < 4) ? kClassNames[tag.tagClass] : kClassNames[0];
    text += ", ";
    text += (tag.hasMode && tag.mode == kTagModeExplicit) ? "BER_TAG_MODE_EXPLICIT" : "BER_TAG_MODE_IMPLICIT";
    text += " }";
}

const char* AsnTypeName(uint32_t asnType)
{
    static const char* const kNames[] = {
        "ASN_TYPE_NULL", "ASN_TYPE_CSTRING", "ASN_TYPE_OSTRING", "ASN_TYPE_BOOLEAN",
        "ASN_TYPE_BSTRING", "ASN_TYPE_ENUMERATED", "ASN_TYPE_INTEGER", "ASN_TYPE_REAL",
        "ASN_TYPE_CHOICE", "ASN_TYPE_SET_OF", "ASN_TYPE_SEQUENCE", "ASN_TYPE_SEQUENCE_OF",
        "ASN_TYPE_OPENTYPE", "ASN_TYPE_OBJECT_IDENTIFIER",
    };
    return asnType < sizeof(kNames) / sizeof(kNames[0]) ? kNames[asnType] : "";
}

std::string Int64Literal(int64_t value)
{
    // INT64_MIN has no positive literal that could be negated, so the macro name is written
    // instead of a decimal.
    if (value == INT64_MIN) {
        return "INT64_MIN";
    }
    return std::to_string(value) + "LL";
}

}  // namespace ctabs
