// Name lookup across the modules of one output: the common base of the
// assignment classes, the per-module symbol tables and the lookup context.
#ifndef SYNTAX_MOD_CTX_H
#define SYNTAX_MOD_CTX_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/config_info.h"

class TypeAssign;
class ValueAssign;
class ObjectAssign;
class ObjectSetAssign;
class ClassAssign;
class ParamAssign;

// Base of the six assignment classes: a module id and a name.
class SyntaxHashable {
public:
    virtual const std::string& TypeKey() const { return name; }
    virtual unsigned long GetModuleId() const { return moduleId; }
    virtual void SetModuleId(unsigned long id) { moduleId = id; }
    virtual ~SyntaxHashable() = default;

    uint64_t moduleId = 0;
    std::string name;
};

// Symbol tables of one module (or the global ones). The assignment tables
// refer into the modules' vectors, which stay put while the passes run.
class ModuleSyntax {
public:
    template <class T>
    using Table = std::unordered_map<std::string_view, T*>;

    std::unordered_map<std::string, uint64_t> imports;
    Table<TypeAssign> types;
    Table<ValueAssign> values;
    Table<ObjectAssign> objects;
    Table<ObjectSetAssign> objectSets;
    Table<ClassAssign> classes;
    Table<ParamAssign> paramTypes;

    // First assignment of a name wins; later ones are ignored silently.
    void AddTypes(std::vector<TypeAssign>& v);
    void AddValues(std::vector<ValueAssign>& v);
    void AddObjects(std::vector<ObjectAssign>& v);
    void AddObjectSets(std::vector<ObjectSetAssign>& v);
    void AddClasses(std::vector<ClassAssign>& v);
    void AddParamTypes(std::vector<ParamAssign>& v);
};

// The lookup context of one run of the compile passes.
class ModCtx {
public:
    std::map<uint64_t, ModuleSyntax> modules;
    ModuleSyntax global;
    AsnMethod method = ASN_METHOD_BER;   // codec method of the type being generated
    bool hasSpecialReal = false;         // a REAL value was an infinity or NaN

    // Module 0's own type, else along module 0's import chain, else global.
    TypeAssign* GetType(const std::string& name);
    ValueAssign* GetValue(const std::string& name) { return Find(global.values, name); }
    ObjectAssign* GetObject(const std::string& name) { return Find(global.objects, name); }
    ObjectSetAssign* GetObjectSet(const std::string& name) { return Find(global.objectSets, name); }
    ClassAssign* GetClass(const std::string& name) { return Find(global.classes, name); }
    ParamAssign* GetParamType(const std::string& name) { return Find(global.paramTypes, name); }

private:
    template <class T>
    static T* Find(ModuleSyntax::Table<T>& table, const std::string& name)
    {
        auto it = table.find(std::string_view(name));
        return it == table.end() ? nullptr : it->second;
    }
};

#endif
