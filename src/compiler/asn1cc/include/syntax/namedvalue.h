// Named numbers (INTEGER), named bits (BIT STRING) and enumeration items.
#ifndef SYNTAX_NAMEDVALUE_H
#define SYNTAX_NAMEDVALUE_H

#include <string>
#include <vector>

#include "ctabs/value_def.h"
#include "syntax/mod_ctx.h"
#include "syntax/syntax_common.h"

struct NamedValue {
    std::string name;
    bool numbered = false;   // written in the source, or assigned by UpdateValues
    long value = 0;
};

class NamedValueList {
public:
    Ret FromToken(Token& namedElements);
    Ret ParseNamedList(Token& namedList, std::vector<NamedValue>& items);
    // Numbers the unnumbered items of an enumeration, refuses duplicate
    // numbers and sorts both lists by number.
    Ret UpdateValues();
    Ret GetValue(std::string& name, long& value) const;
    Ret AddValue(std::string& name, ModCtx& mctx, ValueDef& def) const;
    long MaxValue() const;
    // The first item whose name an earlier item (root or extension) already
    // bears; nullptr when all names differ.
    const NamedValue* FindRepeatedName() const;
    size_t Count() const { return root.size() + extension.size(); }
    // "name(number),..." over the root, then the extension items.
    std::string toString() const;

    bool extensible = false;
    std::vector<NamedValue> root;
    std::vector<NamedValue> extension;

private:
    const NamedValue* Find(const std::string& name) const;
};

#endif
