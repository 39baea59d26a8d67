/*
 * Runs the parse, the syntax tree pass and codec table generation on an in-memory text while
 * stdout is captured into the log. The result of each stage is stored in one Compiled. The global
 * ConfigInfo method and enumSize are set for the run and reset to BER and 0 afterwards.
 */
#include "compile_helper.h"

#include <gtest/gtest.h>

#include "common/config_info.h"
#include "peg_ctx/asn_rules.h"
#include "peg_ctx/peg_ctx.h"

const AsnTypeInfo* Compiled::Desc(const std::string& name) const
{
    auto it = tabs->typeIndex.find(name);
    return it == tabs->typeIndex.end() ? nullptr : &tabs->types[it->second];
}

std::string Compiled::Pool(int64_t offset) const
{
    // The offset indexes namePool and the text runs to the next NUL; a negative offset gives "".
    return offset < 0 ? std::string() : std::string(tabs->namePool.c_str() + offset);
}

std::unique_ptr<Compiled> CompileAsn(const std::string& text, CompileOptions options)
{
    auto c = std::make_unique<Compiled>();
    // The parse reads c->text, the copy owned by the result, not the caller's string.
    c->text = text;
    ConfigInfo* config = ConfigInfo::GetInstance();
    config->method = options.method;
    config->enumSize = options.enumSize;
    testing::internal::CaptureStdout();
    std::unique_ptr<Token> root = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(c->text), g_asnPegRules, nullptr);
    // gen is set only when parse is RET_OK; otherwise it keeps its default RET_OK, so a failed
    // parse shows in parse alone.
    c->parse = root ? c->tree.FromToken(*root) : RET_GRAMMAR_ERROR;
    c->tabs = std::make_unique<CodecTabs>("m");
    if (c->parse == RET_OK) {
        c->gen = c->tree.IntoTabs(*c->tabs);
    }
    c->log = testing::internal::GetCapturedStdout();
    config->method = ASN_METHOD_BER;
    config->enumSize = 0;
    return c;
}

std::string InModule(const std::string& body, const std::string& header)
{
    return "M DEFINITIONS " + header + " ::= BEGIN\n" + body + "\nEND\n";
}
