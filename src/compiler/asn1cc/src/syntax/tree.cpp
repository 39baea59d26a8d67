// The compile passes over the modules of one output: registration, imports,
// expansion, generation.
#include "syntax/tree.h"

#include <unordered_set>

namespace {

template <class T>
void AddAll(ModuleSyntax::Table<T>& table, std::vector<T>& v)
{
    for (auto& a : v) {
        // The table stores pointers to the elements of v, so v must not grow or move while the
        // table is in use.
        table.emplace(std::string_view(a.TypeKey()), &a);
    }
}

}  // namespace

void ModuleSyntax::AddTypes(std::vector<TypeAssign>& v) { AddAll(types, v); }
void ModuleSyntax::AddValues(std::vector<ValueAssign>& v) { AddAll(values, v); }
void ModuleSyntax::AddObjects(std::vector<ObjectAssign>& v) { AddAll(objects, v); }
void ModuleSyntax::AddObjectSets(std::vector<ObjectSetAssign>& v) { AddAll(objectSets, v); }
void ModuleSyntax::AddClasses(std::vector<ClassAssign>& v) { AddAll(classes, v); }
void ModuleSyntax::AddParamTypes(std::vector<ParamAssign>& v) { AddAll(paramTypes, v); }

// Example: module 0 lacks T and imports it from module 2, which imports it from module 1, which
// defines T; the result is module 1's T. If no module on the chain has it, the global table
// decides, and null means it is unknown everywhere.
TypeAssign* ModCtx::GetType(const std::string& name)
{
    std::string_view key(name);
    uint64_t current = 0;
    std::unordered_set<uint64_t> visited;
    // Module 0's own type, then along its import chain for this name; a
    // module that re-imports the name hands the lookup on. Two modules that
    // import the name from each other end the walk at the repeat.
    while (visited.insert(current).second) {
        ModuleSyntax& m = modules[current];
        auto own = m.types.find(key);
        if (own != m.types.end()) {
            return own->second;
        }
        auto imported = m.imports.find(name);
        if (imported == m.imports.end()) {
            break;
        }
        current = imported->second;
    }
    auto it = global.types.find(key);
    return it == global.types.end() ? nullptr : it->second;
}

Ret SyntaxTree::FromToken(Token& root)
{
    Tokens children(root);
    const size_t count = children.children.size();
    while (children.index < count) {
        Token child = children.Next();
        if (!IsRule(child, RULE_ModuleDefinition)) {
            continue;
        }
        modules.emplace_back();
        // Each module gets its position as its id. On failure the partly read module stays in the
        // list.
        Ret r = modules.back().FromToken(child, modules.size() - 1);
        if (r != RET_OK) {
            return r;
        }
    }
    return RET_OK;
}

void SyntaxTree::Append(SyntaxTree& other)
{
    for (auto& m : other.modules) {
        // Ids are renumbered so they keep matching positions in the merged list; other is left
        // empty.
        m.SetModuleId(modules.size());
        modules.push_back(std::move(m));
    }
    other.modules.clear();
}

Ret SyntaxTree::IntoTabs(CodecTabs& tabs)
{
    ModCtx ctx;
    ctx.method = tabs.config->method;
    if (modules.empty()) {
        return RET_OK;
    }
    for (const auto& m : modules) {
        // Every module passes the method's rule check before any shared table is filled.
        Ret r = m.CheckRule(ctx.method);
        if (r != RET_OK) {
            return r;
        }
    }
    // Values, objects, object sets, classes and parameterised types are registered globally before
    // expansion. Types wait until their module has been expanded.
    for (auto& m : modules) {
        ctx.modules.emplace(m.id, ModuleSyntax());
        ctx.global.AddValues(m.values);
        ctx.global.AddObjects(m.objects);
        ctx.global.AddObjectSets(m.objectSets);
        ctx.global.AddClasses(m.classes);
        ctx.global.AddParamTypes(m.paramTypes);
    }
    for (auto& m : modules) {
        ModuleSyntax& own = ctx.modules[m.id];
        for (const auto& group : m.imports) {
            const Module* exporter = nullptr;
            for (const auto& candidate : modules) {
                if (candidate.name == group.module) {
                    exporter = &candidate;
                    break;
                }
            }
            // An import from an unknown module is only logged; its names then resolve through the
            // global table.
            if (exporter == nullptr) {
                ASN_LOG(RET_NOT_FOUND, "External module %s not found", group.module.c_str());
                continue;
            }
            for (const auto& symbol : group.symbols) {
                // emplace keeps the first exporter when a symbol is imported twice.
                own.imports.emplace(symbol, exporter->id);
            }
        }
    }
    for (auto& m : modules) {
        Ret r = m.Expand(ctx);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to expand module %s", m.name.c_str());
            return r;
        }
        // A module's types are registered only after it is expanded, so later modules look up
        // expanded types.
        ctx.modules[m.id].AddTypes(m.types);
        ctx.global.AddTypes(m.types);
    }
    for (auto& m : modules) {
        Ret r = m.IntoTabs(tabs, ctx);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to generate tabs in module %s", m.name.c_str());
            return r;
        }
    }
    // Math use is recorded after all generation, from a flag that generation sets on the context.
    if (ctx.hasSpecialReal) {
        tabs.usesMath = true;
    }
    return RET_OK;
}
