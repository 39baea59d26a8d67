// One ASN.1 module definition: name, id, tagging default, imports and its
// assignments sorted by kind.
#ifndef SYNTAX_MODULE_H
#define SYNTAX_MODULE_H

#include <string>
#include <utility>
#include <vector>

#include "ctabs/codec_tabs.h"
#include "syntax/mod_ctx.h"
#include "syntax/object.h"
#include "syntax/param.h"
#include "syntax/tag.h"
#include "syntax/type_assign.h"
#include "syntax/value.h"

using OidArcs = std::vector<std::pair<std::string, std::string>>;

struct EncodingOid {
    OidArcs arcs;
    AsnMethod method;
};

struct ModuleImport {
    std::string module;
    std::vector<std::string> symbols;
};

class Module {
public:
    Module();

    Ret FromToken(Token& token, unsigned long id);
    Ret ParseTagMode(Token& token);
    void ParseDefinitiveObjId(Token& token, std::pair<bool, AsnMethod>& method);
    Ret ParseImports(Token& token);
    Ret ProcessAssign(Token* token, std::pair<bool, AsnMethod>& method);

    Ret Expand(ModCtx& ctx);
    Ret IntoTabs(CodecTabs& tabs, ModCtx& ctx);
    // A module whose identifier names another rule than the run's cannot be
    // generated: its descriptors and its context would disagree.
    Ret CheckRule(AsnMethod method) const;
    // Renumbers the module and all its assignments (--merge).
    void SetModuleId(unsigned long newId);

    OidArcs berArcs;
    OidArcs derArcs;
    OidArcs aperArcs;
    OidArcs uperArcs;
    std::vector<EncodingOid> encodings;
    // The rule the module identifier names, when it names one.
    std::pair<bool, AsnMethod> encodingById{false, ASN_METHOD_BER};
    uint64_t id = 0;
    std::string name;
    TagDefault tagMode{false, TAG_MODE_AUTOMATIC};
    std::vector<ModuleImport> imports;
    std::vector<TypeAssign> types;
    std::vector<ValueAssign> values;
    std::vector<ObjectAssign> objects;
    std::vector<ObjectSetAssign> objectSets;
    std::vector<ClassAssign> classes;
    std::vector<ParamAssign> paramTypes;
};

#endif
