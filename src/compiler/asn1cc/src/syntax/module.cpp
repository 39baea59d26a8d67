// One module definition: reading it, and the per-module bodies of the
// expansion and generation passes.
#include "syntax/module.h"

#include <unordered_set>

// Each encoding is known by the arcs that follow joint-iso-itu-t(2) asn1(1) in a module's
// definitive identifier. encodings pairs each of these arc lists with the method it selects.
Module::Module()
    : berArcs{{"basic-encoding", "1"}},
      derArcs{{"ber-derived", "2"}, {"distinguished-encoding", "1"}},
      aperArcs{{"packed-encoding", "3"}, {"basic", "0"}, {"aligned", "0"}},
      uperArcs{{"packed-encoding", "3"}, {"basic", "0"}, {"unaligned", "1"}},
      encodings{{berArcs, ASN_METHOD_BER}, {derArcs, ASN_METHOD_DER},
                {aperArcs, ASN_METHOD_APER}, {uperArcs, ASN_METHOD_UPER}}
{
}

Ret Module::FromToken(Token& token, unsigned long moduleId)
{
    if (!IsRule(token, RULE_ModuleDefinition)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    id = moduleId;
    Tokens children(token);
    Token identifier = children.Next();
    Tokens idParts(identifier);
    // The module name is the identifier's first child.
    name = TokText(idParts.Next());
    Token* definitive = idParts.NextRule(RULE_DefinitiveIdentification);
    Token* globalTags = children.NextRule(RULE_GlobalTags);
    Token* importsTok = children.NextRule(RULE_Imports);
    Token* assignments = children.NextRule(RULE_Assignments);

    // Without a recognised identifier the method stays {false, BER}; it is the flag, not the BER
    // default, that tells CheckRule whether the module chose an encoding.
    std::pair<bool, AsnMethod> method{false, ASN_METHOD_BER};
    if (definitive != nullptr) {
        ParseDefinitiveObjId(*definitive, method);
    }
    encodingById = method;
    // The tag mode and method are settled before ProcessAssign because type and parameterised
    // assignments are read with them.
    if (globalTags != nullptr) {
        Ret r = ParseTagMode(*globalTags);
        if (r != RET_OK) {
            return r;
        }
    }
    if (importsTok != nullptr) {
        Ret r = ParseImports(*importsTok);
        if (r != RET_OK) {
            return r;
        }
    }
    return ProcessAssign(assignments, method);
}

Ret Module::ParseTagMode(Token& token)
{
    Tokens children(token);
    Token globalMode = children.Next();
    Tokens modeChildren(globalMode);
    Token mode = modeChildren.Next();
    if (IsRule(mode, RULE_AutomaticTagMode)) {
        tagMode = {true, TAG_MODE_AUTOMATIC};
    } else if (IsRule(mode, RULE_ExplicitTagMode)) {
        tagMode = {true, TAG_MODE_EXPLICIT};
    } else if (IsRule(mode, RULE_ImplicitTagMode)) {
        tagMode = {true, TAG_MODE_IMPLICIT};
    } else {
        ASN_LOG(RET_IO_ERROR, "Global tag mode rule error");
        return RET_IO_ERROR;
    }
    return RET_OK;
}

void Module::ParseDefinitiveObjId(Token& token, std::pair<bool, AsnMethod>& method)
{
    Tokens children(token);
    Token list = children.Next();
    Tokens components(list);
    OidArcs arcs;
    for (Token c = components.Next(); c.rule; c = components.Next()) {
        Tokens parts(c);
        std::string arcName = TokText(parts.Next());
        Token number = parts.Next();
        // A component without a number stores an empty string, so a bare "packed-encoding" never
        // equals the table's packed-encoding with 3.
        arcs.emplace_back(arcName, number.rule ? TokText(number) : std::string());
    }
    // The first arc may be only named or numbered 2, and the second must be exactly asn1 with
    // number 1. Anything else leaves method unchanged.
    if (arcs.size() < 2 || arcs[0].first != "joint-iso-itu-t" ||
        !(arcs[0].second.empty() || arcs[0].second == "2") || arcs[1] != OidArcs::value_type{"asn1", "1"}) {
        return;
    }
    // The remaining arcs must equal an encoding's list in full and in order: packed-encoding(3)
    // basic(0) unaligned(1) selects UPER, while one extra arc matches nothing.
    OidArcs rest(arcs.begin() + 2, arcs.end());
    for (const auto& encoding : encodings) {
        if (rest == encoding.arcs) {
            method = {true, encoding.method};
            return;
        }
    }
}

Ret Module::ParseImports(Token& token)
{
    if (!IsRule(token, RULE_Imports)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(token);
    Token symbolsImported = children.Next();
    // An Imports rule whose first child is not a SymbolsImported list adds no imports and
    // succeeds.
    if (!IsRule(symbolsImported, RULE_SymbolsImported)) {
        return RET_OK;
    }
    Tokens groups(symbolsImported);
    for (Token group = groups.Next(); group.rule; group = groups.Next()) {
        Tokens parts(group);
        Token symbolList = parts.Next();
        // Each group lists its symbols first and the source module's name second; only the first
        // child of each symbol reference is kept as its name.
        Token moduleName = parts.Next();
        ModuleImport entry{TokText(moduleName), {}};
        Tokens symbols(symbolList);
        for (Token symbol = symbols.Next(); symbol.rule; symbol = symbols.Next()) {
            Tokens ref(symbol);
            entry.symbols.push_back(TokText(ref.Next()));
        }
        imports.push_back(std::move(entry));
    }
    return RET_OK;
}

namespace {

// The assignment last appended and the kind of reference it defines, for
// the check of names assigned twice.
struct Appended {
    // kind names the sort of assignment in the duplicate message, and entry points into the vector
    // that was just appended to.
    const char* kind = nullptr;
    const SyntaxHashable* entry = nullptr;
};

// Appends a default element to vec and reads the child into it.
template <class T, class Read>
Ret AppendAssign(std::vector<T>& vec, const char* kind, Appended& appended, Read read)
{
    // The pointer is taken after emplace_back and stays valid only until that vector grows again,
    // so ProcessAssign uses it within the same iteration.
    vec.emplace_back();
    appended = {kind, &vec.back()};
    return read(vec.back());
}

}  // namespace

Ret Module::ProcessAssign(Token* token, std::pair<bool, AsnMethod>& method)
{
    if (token == nullptr) {
        ASN_LOG(RET_UNEXPECTED_ELEMENT, "No assignments");
        return RET_UNEXPECTED_ELEMENT;
    }
    // Every reference a module defines names one thing: the lookup tables
    // keep the first assignment of a name, so a second one would otherwise
    // vanish without a word. Modules apart may reuse a name (the first
    // module's definition is the one used).
    std::unordered_set<std::string> assigned;
    Tokens children(*token);
    for (Token child = children.Next(); child.rule; child = children.Next()) {
        std::string text = TokTextTrimmed(child);
        // Starting from RET_LIMIT_EXCEEDED makes a child of any rule not listed below fail the
        // module instead of being skipped.
        Ret r = RET_LIMIT_EXCEEDED;
        Appended added;
        switch (child.RuleId()) {
        case RULE_TypeAssignment:
            r = AppendAssign(types, "type", added,
                             [&](TypeAssign& a) { return a.FromToken(child, id, tagMode, method); });
            break;
        case RULE_ValueAssignment:
            r = AppendAssign(values, "value", added, [&](ValueAssign& a) { return a.FromToken(child, id, method); });
            break;
        case RULE_ObjectClassAssignment:
            r = AppendAssign(classes, "class", added, [&](ClassAssign& a) { return a.FromToken(child, id); });
            break;
        case RULE_ObjectSetAssignment:
            r = AppendAssign(objectSets, "object set", added,
                             [&](ObjectSetAssign& a) { return a.FromToken(child, id); });
            break;
        case RULE_ObjectAssignment:
            r = AppendAssign(objects, "object", added, [&](ObjectAssign& a) { return a.FromToken(child, id); });
            break;
        case RULE_ParameterizedAssignment:
            r = AppendAssign(paramTypes, "parameterised type", added,
                             [&](ParamAssign& a) { return a.FromToken(child, id, tagMode); });
            break;
        default:
            break;
        }
        // One set serves all six kinds, so a type and a value with the same TypeKey also clash.
        // The check runs only after a successful read.
        if (r == RET_OK && added.entry != nullptr && !assigned.insert(added.entry->TypeKey()).second) {
            ASN_LOG(RET_GRAMMAR_ERROR, "Duplicate %s name: %s", added.kind, added.entry->TypeKey().c_str());
            r = RET_GRAMMAR_ERROR;
        }
        // The first failure stops the module, and the element already appended stays in its
        // vector.
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to parse assignments: %s", text.c_str());
            return r;
        }
    }
    return RET_OK;
}

Ret Module::Expand(ModCtx& ctx)
{
    // Only type assignments are expanded, in order, stopping at the first failure.
    for (auto& type : types) {
        Ret r = type.Expand(ctx);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to expand type %s", type.name.c_str());
            return r;
        }
    }
    return RET_OK;
}

namespace {

const char* MethodName(AsnMethod method)
{
    switch (method) {
    case ASN_METHOD_APER:
        return "aper";
    case ASN_METHOD_UPER:
        return "uper";
    case ASN_METHOD_BER:
        return "ber";
    case ASN_METHOD_DER:
        return "der";
    default:
        // Any method other than the four named ones prints as xer.
        return "xer";
    }
}

}  // namespace

Ret Module::CheckRule(AsnMethod method) const
{
    // A module whose identifier chose no encoding accepts any method. If the identifier selects
    // DER and -m asks for uper, the result is RET_BAD_ARGUMENTS.
    if (!encodingById.first || encodingById.second == method) {
        return RET_OK;
    }
    ASN_LOG(RET_BAD_ARGUMENTS, "Module %s: its identifier selects %s, -m asks for %s", name.c_str(),
            MethodName(encodingById.second), MethodName(method));
    return RET_BAD_ARGUMENTS;
}

Ret Module::IntoTabs(CodecTabs& tabs, ModCtx& ctx)
{
    AsnMethod saved = ctx.method;
    for (auto& type : types) {
        // A type read with its own method is generated with that method and the others with the
        // caller's; the return paths restore ctx.method.
        ctx.method = type.method.first ? type.method.second : saved;
        // Each top-level type starts from an empty constraint.
        Constrain none;
        TraverseCtx traverse{type.name, ctx.method, false};
        unsigned long descIndex = 0;
        Ret r = type.IntoTabs(tabs, none, traverse, ctx, descIndex);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to create tabs: %s", type.name.c_str());
            ctx.method = saved;
            return r;
        }
    }
    for (auto& value : values) {
        Ret r = value.IntoTabs(tabs, ctx);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to create tabs: %s", value.name.c_str());
            ctx.method = saved;
            return r;
        }
    }
    ctx.method = saved;
    return RET_OK;
}

void Module::SetModuleId(unsigned long newId)
{
    // The id is passed on to every assignment vector, so each assignment carries the same id as
    // its module.
    id = newId;
    auto renumber = [newId](auto& vec) {
        for (auto& a : vec) {
            a.SetModuleId(newId);
        }
    };
    renumber(types);
    renumber(values);
    renumber(objects);
    renumber(objectSets);
    renumber(classes);
    renumber(paramTypes);
}
