// SEQUENCE: component lists (shared with CHOICE), descriptor, member rows
// and values.
#include "syntax/constructed_types.h"

#include <unordered_map>
#include <string_view>
#include <unordered_set>

#include "syntax/string_types.h"

namespace {

// Caps how deeply SEQUENCE extension groups may nest; the check in BuildExt fails once 256 calls
// are already in progress.
constexpr unsigned int kMaxExtNesting = 256;
// BuildExt calls in progress: groups nest through FromToken and BuildExt.
unsigned int g_extNesting = 0;
// Serves as the limit for both the extension member count and the root OPTIONAL/DEFAULT count; the
// extension count is stored in a uint8_t, so 255 is the largest count it can hold.
constexpr size_t kMaxExtensionMembers = 255;

// The text of a value token, without the blanks a token may end with.
std::string ValueTextOf(const Token& t)
{
    return TokTextTrimmed(t);
}

}  // namespace

// ---- Component lists ---------------------------------------------------------

void ComponentsType::NoteOwnTag(const NamedType& member)
{
    // Once any member, root or extension, carries a written tag number, hasOwnTag stays true, and
    // ReadComponents then skips automatic numbering for the whole list.
    if (!hasOwnTag && member.typeDef && member.typeDef->localTag.number.first) {
        hasOwnTag = true;
    }
}

// Root tags come first, then extension tags, and this order sets the automatic numbers: with root
// {a, b} and extension {c}, a gets 0, b gets 1 and c gets 2. The pointers reach into the member
// TypeDefs, so they hold only while the lists are not changed.
std::vector<LTag*> ComponentsType::GetLTagPtrVec()
{
    std::vector<LTag*> tags;
    for (auto* list : {&rootMembers, &extMembers}) {
        for (auto& c : *list) {
            if (c.member.typeDef) {
                tags.push_back(&c.member.typeDef->localTag);
            }
        }
    }
    return tags;
}

// Resolves parameters of each member in place. Returning null tells TypeDef::Expand to keep this
// builtin as it is.
std::unique_ptr<TypeDef> ComponentsType::Expand(ModCtx& mctx)
{
    for (auto* list : {&rootMembers, &extMembers}) {
        for (auto& c : *list) {
            c.member.UpdateTypeByParams(mctx);
        }
    }
    return nullptr;
}

// Expects a Components token followed by root components, an optional extension marker and an
// optional extension list. Only SEQUENCE logs the failures. Tags are completed only after both
// lists are read, so automatic numbering covers every member.
Ret ComponentsType::ReadComponents(Token& token, TagDefault& tagMode, Flavour flavour)
{
    bool isSequence = flavour == Flavour::SEQUENCE;
    Tokens children(token);
    Token components = children.Next();
    if (!IsRule(components, RULE_Components)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens parts(components);
    Token first = parts.Next();
    Ret r = RET_OK;
    Token ext;
    // There are three shapes: root only; root, marker and extension list; or a marker with no
    // root, where the extension list follows the marker directly.
    if (IsRule(first, RULE_RootComponents)) {
        r = BuildRoot(first, tagMode, flavour);
        if (r != RET_OK) {
            if (isSequence) {
                SYN_LOG(r, "FromToken", "Failed to build root components");
            }
            return r;
        }
        Token marker = parts.Next();
        if (marker.rule) {
            if (!IsRule(marker, RULE_ExtensionMarker)) {
                return RET_UNEXPECTED_ELEMENT;
            }
            // A marker alone makes the type extensible even when no extension list follows it.
            extensible = true;
            ext = parts.Next();
        }
    } else if (IsRule(first, RULE_ExtensionMarker)) {
        extensible = true;
        ext = parts.Next();
    }
    if (ext.rule) {
        r = BuildExt(ext, tagMode, flavour);
        if (r != RET_OK) {
            if (isSequence) {
                SYN_LOG(r, "FromToken", "Failed to build extension components");
            }
            return r;
        }
    }
    TypeDef::UpdateLocalTag(tagMode, GetLTagPtrVec(), hasOwnTag);
    return RET_OK;
}

Ret ComponentsType::BuildRoot(Token& token, TagDefault& tagMode, Flavour flavour)
{
    Tokens children(token);
    const size_t count = children.children.size();
    while (children.index < count) {
        Token component = children.Next();
        Tokens parts(component);
        Token named = parts.Next();
        // A CHOICE component is read without this rule check and never gets an optionality marker.
        if (flavour == Flavour::SEQUENCE && !IsRule(named, RULE_NamedType)) {
            return RET_UNEXPECTED_ELEMENT;
        }
        Component c;
        c.member.FromToken(named, tagMode);
        NoteOwnTag(c.member);
        Token optionality = parts.Next();
        if (flavour == Flavour::SEQUENCE && optionality.rule) {
            Tokens spec(optionality);
            Token value = spec.Next();
            // The marker encodes presence. Empty means mandatory and "OPTIONAL" means optional.
            // Any other text is the DEFAULT value: a component written with DEFAULT 5 keeps "5".
            c.marker = value.rule ? ValueTextOf(value) : "OPTIONAL";
        }
        rootMembers.push_back(std::move(c));
    }
    return RET_OK;
}

Ret ComponentsType::BuildExt(Token& token, TagDefault& tagMode, Flavour flavour)
{
    bool isSequence = flavour == Flavour::SEQUENCE;
    // Only SEQUENCE calls are counted, so groups inside a CHOICE extension list are not bounded by
    // this check.
    if (isSequence && g_extNesting > kMaxExtNesting - 1) {
        SYN_LOG(RET_LIMIT_EXCEEDED, "BuildExt", "Recursion depth exceeds the limit %u.", kMaxExtNesting);
        return RET_LIMIT_EXCEEDED;
    }
    // The guard undoes its increment on every return, including the early error returns below.
    struct Guard {
        bool active;
        explicit Guard(bool a) : active(a) { g_extNesting += active ? 1 : 0; }
        ~Guard() { g_extNesting -= active ? 1 : 0; }
    } guard(isSequence);

    // Counts group members within this one extension list, giving the names groupExtension1,
    // groupExtension2 and so on.
    unsigned int groups = 0;
    Tokens children(token);
    const size_t count = children.children.size();
    while (children.index < count) {
        Token entry = children.Next();
        Tokens parts(entry);
        Token first = parts.Next();
        Component c;
        if (IsRule(first, RULE_ComponentType)) {
            Tokens component(first);
            Token named = component.Next();
            Ret r = c.member.FromToken(named, tagMode);
            if (r != RET_OK && isSequence) {
                SYN_LOG(r, "BuildExt", "Failed to parse sequence extension");
                return r;
            }
        } else if (IsRule(first, RULE_GroupExtensionComponentType)) {
            auto group = std::make_unique<Sequence>();
            // The group is read with no module default (first is false). UpdateLocalTag therefore
            // treats it as explicit tagging and never numbers its components automatically.
            TagDefault none{false, TAG_MODE_EXPLICIT};
            Ret r = group->FromToken(first, none);
            if (r != RET_OK) {
                SYN_LOG(r, "BuildExt", isSequence ? "Failed to parse sequence group extension"
                                                  : "Failed to parse choice group extension");
                return r;
            }
            // The group becomes one synthetic member whose type is the inner Sequence just read.
            c.member.name = "groupExtension" + std::to_string(++groups);
            c.member.typeDef = std::make_unique<TypeDef>();
            c.member.typeDef->builtin = std::move(group);
        } else if (isSequence) {
            return RET_UNEXPECTED_ELEMENT;
        } else {
            continue;
        }
        NoteOwnTag(c.member);
        extMembers.push_back(std::move(c));
    }
    return RET_OK;
}

Ret ComponentsType::CheckMemberNames(const TraverseCtx& ctx) const
{
    // The string_views point into the member names, which live as long as the member lists. A name
    // shared by a root and an extension member is caught too, and the error names the second one
    // found.
    std::unordered_set<std::string_view> seen;
    for (const auto* list : {&rootMembers, &extMembers}) {
        for (const auto& c : *list) {
            if (!seen.insert(c.member.name).second) {
                std::string where = ctx.name + "::" + c.member.name;
                ASN_LOG(RET_GRAMMAR_ERROR, "Duplicate member name: %s", where.c_str());
                return RET_GRAMMAR_ERROR;
            }
        }
    }
    return RET_OK;
}

// Resizes the member table up front so this type's rows form one contiguous block starting at
// memberStart, then fills it row by row. A member's IntoTabs may append rows for nested types
// after the block, so rows are reached by index rather than by a reference held across that call.
Ret ComponentsType::MakeCmMembers(unsigned long descIdx, CodecTabs& tabs, Constrain& constrain,
                                  TraverseCtx& ctx, ModCtx& mctx, Flavour flavour)
{
    bool isSequence = flavour == Flavour::SEQUENCE;
    size_t first = tabs.cmMembers.size();
    tabs.cmMembers.resize(first + rootMembers.size() + extMembers.size());
    tabs.types[descIdx].memberStart = static_cast<int64_t>(first);
    // Presence bits are numbered over root OPTIONAL/DEFAULT members, then extension members. For
    // root {a, b OPTIONAL, c DEFAULT 1} and extension {d}: b gets 0, c gets 1, d gets 2, and a
    // keeps kNoPresenceBit.
    uint16_t presence = 0;
    size_t row = first;
    for (auto* list : {&rootMembers, &extMembers}) {
        bool extension = list == &extMembers;
        for (auto& c : *list) {
            int64_t nameOffset = tabs.AddPoolText(c.member.name);
            tabs.cmMembers[row].name.offset = nameOffset;
            unsigned long index = 0;
            LocalTag tag;
            Ret r = c.member.IntoTabs(tabs, constrain, ctx, mctx, index, &tag);
            if (r != RET_OK) {
                if (isSequence) {
                    SYN_LOG(RET_MEMBER_TABLE_ERROR, "MakeCmMembers", "Failed to generate named type: %s->%s",
                            ctx.name.c_str(), c.member.name.c_str());
                } else {
                    SYN_LOG(RET_MEMBER_TABLE_ERROR, "MakeCmMembers", "Failed to generate named type: %s",
                            ctx.name.c_str());
                }
                return RET_MEMBER_TABLE_ERROR;
            }
            // The reference is taken only after the member's IntoTabs has returned, because that
            // call may have grown the table.
            AsnCmMemberInfo& m = tabs.cmMembers[row++];
            m.tag = tag;
            m.descIndex = index;
            m.presenceBit = kNoPresenceBit;
            // CHOICE rows get only the extension flag and no presence bit.
            if (!isSequence) {
                m.flags = extension ? kMemberExtension : 0;
            } else if (extension) {
                // Every SEQUENCE extension member is treated as optional and takes a presence bit.
                m.flags = kMemberOptional | kMemberExtension;
                m.presenceBit = presence++;
            } else if (!c.marker.empty()) {
                m.flags = kMemberOptional;
                m.presenceBit = presence++;
                m.defaultText = c.marker;
                // A DEFAULT member is flagged both optional and default, and defaultText holds its
                // value text.
                if (c.marker != "OPTIONAL") {
                    m.flags |= kMemberDefault;
                }
            }
        }
    }
    return RET_OK;
}

// ---- SEQUENCE ------------------------------------------------------------------

Ret Sequence::FromToken(Token& token, TagDefault& tagMode)
{
    // The group token is accepted too, because BuildExt reads extension groups through this same
    // method.
    if (!IsRule(token, RULE_SequenceType) && !IsRule(token, RULE_GroupExtensionComponentType)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    return ReadComponents(token, tagMode, Flavour::SEQUENCE);
}

void Sequence::SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const
{
    // Only PER switches to the Ext variants for an extensible type; BER and XER use the same
    // routines either way.
    const CodecNames names = {extensible ? "AsnPerEncodeSequenceExt" : "AsnPerEncodeSequence",
                              extensible ? "AsnPerDecodeSequenceExt" : "AsnPerDecodeSequence",
                              "AsnBerEncodeSequence", "AsnBerDecodeSequence",
                              "AsnXerEncodeSequence", "AsnXerDecodeSequence"};
    SetCodecNames(desc, ctx.method, names);
}

Ret Sequence::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                       unsigned long& descIndex, LTag* tag)
{
    // Names are checked before any descriptor is allocated.
    Ret named = CheckMemberNames(ctx);
    if (named != RET_OK) {
        return named;
    }
    AsnTypeInfo& desc = AllocTaggedDesc(tabs, ctx, tag, kAsnSequence);
    if (extensible) {
        desc.flags |= kDescExtensible;
    }
    if (extMembers.size() > kMaxExtensionMembers) {
        ASN_LOG(RET_MEMBER_TABLE_ERROR, "Sequence %s extensible member count(%zu) exceeds the maximum(%zu)",
                ctx.name.c_str(), extMembers.size(), kMaxExtensionMembers);
        return RET_MEMBER_TABLE_ERROR;
    }
    // After this point the descriptor is reached through descIndex, since MakeCmMembers recursion
    // adds descriptors and rows.
    descIndex = desc.index;
    desc.memberCount = static_cast<uint32_t>(rootMembers.size() + extMembers.size());
    desc.extCount = static_cast<uint8_t>(extMembers.size());
    size_t optional = 0;
    for (const auto& c : rootMembers) {
        optional += c.marker.empty() ? 0 : 1;
    }
    // The optional count is a byte and presence numbers stop below the
    // "no presence" marker: refuse rather than wrap.
    if (optional > kMaxExtensionMembers) {
        ASN_LOG(RET_MEMBER_TABLE_ERROR, "Sequence %s optional member count(%zu) exceeds the maximum(%zu)",
                ctx.name.c_str(), optional, kMaxExtensionMembers);
        return RET_MEMBER_TABLE_ERROR;
    }
    if (optional + extMembers.size() > kNoPresenceBit) {
        ASN_LOG(RET_MEMBER_TABLE_ERROR, "Sequence %s presence member count(%zu) exceeds the maximum(%u)",
                ctx.name.c_str(), optional + extMembers.size(), static_cast<unsigned>(kNoPresenceBit));
        return RET_MEMBER_TABLE_ERROR;
    }
    // unionA carries the number of root members that have an OPTIONAL or DEFAULT marker.
    desc.unionA = static_cast<int8_t>(optional);
    if (constrain.table && constrain.table->isOpenTypeKey) {
        // An open-type key table constraint is only logged here.
        ASN_LOG(RET_OK, "UNIQUE: %s", ctx.name.c_str());
    }
    SetCodecHookFunc(desc, ctx);
    return MakeCmMembers(descIndex, tabs, constrain, ctx, mctx, Flavour::SEQUENCE);
}

Ret Sequence::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    std::unique_ptr<Token> value = ParseValueText(text, RULE_SequenceValue);
    if (!value) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    def.kind = kValueComplex;
    def.builtinName = BuiltinTypeName();
    // Maps each component name to its Component so the value's named entries can be matched. A
    // name listed twice in the type is refused.
    std::unordered_map<std::string, Component*> byName;
    for (auto* list : {&rootMembers, &extMembers}) {
        for (auto& c : *list) {
            if (!byName.emplace(c.member.name, &c).second) {
                ASN_LOG(RET_GRAMMAR_ERROR, "Duplicate member name: %s", c.member.name.c_str());
                return RET_GRAMMAR_ERROR;
            }
        }
    }
    std::unordered_set<std::string> given;
    Tokens children(*value);
    const size_t count = children.children.size();
    while (children.index < count) {
        Token named = children.Next();
        Tokens parts(named);
        ValueDef child;
        // Each child value is named after the component it fills. Children follow the order
        // written in the value, and components the value leaves out simply get no child.
        child.valueName = TokText(parts.Next());
        auto it = byName.find(child.valueName);
        if (it == byName.end()) {
            ASN_LOG(RET_GRAMMAR_ERROR, "Undefine member name: %s", child.valueName.c_str());
            return RET_GRAMMAR_ERROR;
        }
        // A component given twice would be written twice into one initialiser.
        if (!given.insert(child.valueName).second) {
            ASN_LOG(RET_GRAMMAR_ERROR, "Duplicate member name: %s", child.valueName.c_str());
            return RET_GRAMMAR_ERROR;
        }
        TypeDef* type = it->second->member.typeDef.get();
        if (type == nullptr || !type->builtin) {
            return RET_IO_ERROR;
        }
        std::string memberText = ValueTextOf(parts.Next());
        // The component's own builtin parses its part of the value text into the child.
        Ret r = type->builtin->AddValue(memberText, mctx, child);
        if (r != RET_OK) {
            return r;
        }
        def.children.push_back(child);
    }
    return RET_OK;
}

Ret Sequence::BuildValue(std::string& text, ModCtx& mctx, long& value)
{
    // Only a SEQUENCE with exactly two root members folds into one number.
    if (rootMembers.size() != 2) {
        return RET_LIMIT_EXCEEDED;
    }
    std::unique_ptr<Token> parsed = ParseValueText(text, RULE_SequenceValue);
    if (!parsed) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    if (parsed->children.size() != 2) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Expect %zu members in: %s", size_t{2}, text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    long parts[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        // Components are taken by position; the names written in the value are not compared with
        // the member names.
        Tokens named(parsed->children[i]);
        std::string memberText = ValueTextOf(named.Last());
        TypeDef* type = rootMembers[i].member.typeDef.get();
        if (type != nullptr && type->builtin) {
            type->builtin->BuildValue(memberText, mctx, parts[i]);
        }
    }
    // The first component fills the bits above the low eight, and the second is ORed into them.
    // For { a 3, b 7 } the result is (3 << 8) | 7 = 775.
    value = static_cast<long>((static_cast<unsigned long>(parts[0]) << 8) | static_cast<unsigned long>(parts[1]));
    return RET_OK;
}
