// Collecting and resolving the generator records of one output.
#include "ctabs/codec_tabs.h"

#include "ctabs/naming.h"
#include "ctabs_log.h"

using namespace ctabs;

// Collects one output's type descriptors, member rows, named values and names, then resolves them
// for the table writers. AllocDesc and AddPoolText append to types and to a single NUL-separated
// name pool, recording offsets rather than pointers. UpdateAddrs must run after the last name is
// added: it turns those offsets into pointers into namePool and, for BER or DER, builds one BER
// row per common member row. GetOrder then lists the descriptors so that each follows the ones it
// was walked into. With --merge, every input shares the merge name and its stem.
CodecTabs::CodecTabs(const std::string& outputName)
    : config(ConfigInfo::GetInstance())
{
    name = config->merge ? config->mergeName : outputName;
    stem = StrToCamelCase(name);
}

AsnTypeInfo& CodecTabs::AllocDesc(const std::string& typeName, uint32_t method)
{
    // types.emplace_back can reallocate, so the returned reference is valid only until the next
    // AllocDesc.
    types.emplace_back();
    AsnTypeInfo& info = types.back();
    // The index equals the position in types, which FindParent and FindParents return as the
    // parent id; it is stored in 16 bits.
    info.index = static_cast<uint16_t>(types.size() - 1);
    info.name.offset = AddPoolText(typeName);
    info.cTypeName = StrToPascalCase(typeName);
    if (config->prefix) {
        // With --prefix, the Pascal-cased stem goes before the type's own Pascal-cased name.
        info.cTypeName = StrToPascalCase(stem) + info.cTypeName;
    }
    // The first record of a name is the one every reference uses.
    typeIndex.emplace(typeName, types.size() - 1);
    info.method = method;
    return info;
}

int64_t CodecTabs::AddPoolText(const std::string& text)
{
    // Offsets survive later appends where pointers would not: adding "Foo" to an empty pool
    // returns 0, and the next text starts at 4, after the NUL.
    int64_t offset = static_cast<int64_t>(namePool.size());
    namePool += text;
    namePool += '\0';
    return offset;
}

Ret CodecTabs::AddValue(ValueDef& def, std::string& key)
{
    // A repeated name is logged and refused, and the first definition is kept.
    if (values.count(key) != 0) {
        CTABS_LOG(RET_GRAMMAR_ERROR, "AddValue", "Duplicate value name: %s", key.c_str());
        return RET_GRAMMAR_ERROR;
    }
    values.emplace(key, def);
    // valueOrder keeps the keys in the order they were added.
    valueOrder.push_back(key);
    return RET_OK;
}

namespace {

std::vector<int64_t> FindParents(const std::vector<AsnTypeInfo>& types, size_t rows);

void ResolvePoolText(PoolText& text, const std::string& pool)
{
    // A negative offset, or one at or past the pool's end, resolves to nullptr, which CmToBer
    // reads as an empty name. These pointers stay valid only while namePool is not changed again.
    text.str = (text.offset < 0 || static_cast<uint64_t>(text.offset) >= pool.size())
                   ? nullptr
                   : pool.c_str() + text.offset;
}

}  // namespace

void CodecTabs::UpdateAddrs()
{
    for (AsnTypeInfo& info : types) {
        ResolvePoolText(info.name, namePool);
        ResolvePoolText(info.nameValueText, namePool);
        if (info.asnType == kAsnEnumerated) {
            // Enumerated descriptors get the --enum-as-uint width in bytes, or 4 when it was not
            // given.
            info.unionA = static_cast<int8_t>(config->enumSize != 0 ? config->enumSize : 4);
        }
    }
    for (AsnCmMemberInfo& member : cmMembers) {
        ResolvePoolText(member.name, namePool);
    }
    // Only BER and DER code members through their own rows; the other rules
    // read the common rows, and an empty BER table tells the writers so.
    if (config->method == 2 || config->method == 3) {
        // BER rows are index-aligned with cmMembers: row i is converted from common row i.
        berMembers.assign(cmMembers.size(), AsnBerMemberInfo{});
        std::vector<int64_t> parents = FindParents(types, cmMembers.size());
        for (size_t i = 0; i < cmMembers.size(); i++) {
            berMembers[i].CmToBer(cmMembers[i], types, i, parents[i]);
        }
    }
}

namespace {

// The first type, in index order, whose member block holds row `position`.
int64_t FindParent(const std::vector<AsnTypeInfo>& types, unsigned long position)
{
    // Types are scanned in index order, so where blocks overlap the lowest index wins; -1 means no
    // block holds the row.
    for (const AsnTypeInfo& info : types) {
        if (info.memberCount != 0 && info.memberStart >= 0 &&
            position >= static_cast<uint64_t>(info.memberStart) &&
            position < static_cast<uint64_t>(info.memberStart) + info.memberCount) {
            return info.index;
        }
    }
    return -1;
}

// FindParent for every row at once: one pass over the blocks.
std::vector<int64_t> FindParents(const std::vector<AsnTypeInfo>& types, size_t rows)
{
    std::vector<int64_t> parents(rows, -1);
    for (const AsnTypeInfo& info : types) {
        if (info.memberCount == 0 || info.memberStart < 0) {
            continue;
        }
        for (uint64_t row = static_cast<uint64_t>(info.memberStart);
             row < static_cast<uint64_t>(info.memberStart) + info.memberCount && row < rows; row++) {
            // Only the first type covering a row sets it, which matches FindParent's result; rows
            // at or past `rows` are skipped.
            if (parents[row] == -1) {
                parents[row] = info.index;
            }
        }
    }
    return parents;
}

}  // namespace

void AsnBerMemberInfo::CmToBer(AsnCmMemberInfo& member, std::vector<AsnTypeInfo>& types,
                               unsigned long position)
{
    // Finds the parent by scanning the types for this one row.
    CmToBer(member, types, position, FindParent(types, position));
}

void AsnBerMemberInfo::CmToBer(AsnCmMemberInfo& member, std::vector<AsnTypeInfo>& types,
                               unsigned long position, int64_t parentIndex)
{
    // The name is empty when its pool text did not resolve.
    const char* memberName = member.name.str != nullptr ? member.name.str : "";
    descIndex = member.descIndex;
    fieldName = StrToCamelCase(memberName);
    flags = member.flags;
    presenceBit = member.presenceBit;
    // Without a parent, the descriptor, name, flags and presence bit are set, but position, parent
    // type name, tag and offset path are left as they were.
    if (parentIndex < 0) {
        CTABS_LOG(RET_IO_ERROR, "CmToBer", "Parent type of member %s is not found", memberName);
        return;
    }
    const AsnTypeInfo* parent = &types[parentIndex];
    // Position becomes relative to the parent's block: memberStart 10 and row 12 give 2.
    this->position = position - static_cast<uint64_t>(parent->memberStart);
    // An alias shares its target's block; the C structure is the target's.
    const AsnTypeInfo& owner = parent->structIndex >= 0 ? types[parent->structIndex] : *parent;
    parentTypeName = owner.cTypeName;
    tag = member.tag;
    // offsetPath is item for SEQUENCE OF, u for CHOICE and open types, and the member's camel-case
    // name otherwise.
    if (owner.asnType == kAsnSequenceOf) {
        offsetPath = "item";
    } else if (owner.asnType == kAsnChoice || owner.asnType == kAsnOpenType) {
        offsetPath = "u";
    } else {
        offsetPath = fieldName;
    }
}

void CodecTabs::GetEnumValue(const char* text,
                             std::vector<std::pair<std::string, std::string>>& items)
{
    // Parses a list such as "a(1),b(2)" into ("a","1") and ("b","2"). Spaces are kept, parsing
    // stops at the first missing '(', ')' or ',', and null is read as empty.
    std::string copy = text != nullptr ? text : "";
    size_t pos = 0;
    while (pos < copy.size()) {
        size_t open = copy.find('(', pos);
        if (open == std::string::npos) {
            break;
        }
        size_t close = copy.find(')', open + 1);
        if (close == std::string::npos) {
            break;
        }
        items.emplace_back(copy.substr(pos, open - pos), copy.substr(open + 1, close - open - 1));
        // Anything between ')' and the next ',' is skipped.
        size_t comma = copy.find(',', close + 1);
        if (comma == std::string::npos) {
            break;
        }
        pos = comma + 1;
    }
}

namespace {
unsigned g_typeWalkDepth = 0;
}

bool CodecTabs::TravelTypeDepends(unsigned long index, std::vector<bool>& emitted,
                                  std::vector<unsigned long>& stack)
{
    // The counter is shared across the whole walk; past kMaxDepth nested calls the walk fails, and
    // GetOrder resets the counter.
    if (g_typeWalkDepth > kMaxDepth - 1) {
        CTABS_LOG(RET_LIMIT_EXCEEDED, "TravelTypeDepends", "Recursion depth exceeds the limit %u.", kMaxDepth);
        return false;
    }
    // Types already placed end the descent; types only on the stack are not marked yet, so they
    // are walked again.
    if (emitted[index]) {
        return true;
    }
    // The type is pushed before its dependencies, so they sit above it and are popped first.
    stack.push_back(index);
    g_typeWalkDepth++;
    bool ok = true;
    const AsnTypeInfo& info = types[index];
    // An alias depends on its target; any other type depends on the descriptor of each member in
    // its block.
    if (info.aliasOf >= 0) {
        ok = TravelTypeDepends(static_cast<unsigned long>(info.aliasOf), emitted, stack);
    } else if (info.memberStart >= 0) {
        for (uint32_t i = 0; ok && i < info.memberCount; i++) {
            ok = TravelTypeDepends(cmMembers[info.memberStart + i].descIndex, emitted, stack);
        }
    }
    g_typeWalkDepth--;
    return ok;
}

bool CodecTabs::GetOrder(std::vector<unsigned long>& order)
{
    // emitted is set only on popping, so a shared dependency is pushed again after every type that
    // needs it. For example, with j needing a and a needing b, the stack is j, a, b, and the order
    // gets b, a, j.
    std::vector<bool> emitted(types.size(), false);
    std::vector<unsigned long> stack;
    size_t next = 0;
    order.resize(types.size());
    for (unsigned long j = 0; j < types.size(); j++) {
        // On failure the depth counter is zeroed for the next call, and order holds only a partial
        // result.
        if (!TravelTypeDepends(j, emitted, stack)) {
            g_typeWalkDepth = 0;
            return false;
        }
        while (!stack.empty()) {
            unsigned long top = stack.back();
            stack.pop_back();
            // Repeated pushes are skipped here, so each index enters order at most once.
            if (!emitted[top]) {
                order[next++] = top;
                emitted[top] = true;
            }
        }
    }
    return true;
}

std::string CodecTabs::FilePrefix() const
{
    return StrToSnakeCase(stem);
}
