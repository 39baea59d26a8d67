// codec_index.h: the index macro of every descriptor, the accessors and the
// extern declarations through which an application reaches the tables.
#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "table_text.h"

using namespace ctabs;

// Writes codec_index.h into files as a guarded C header. It holds one CODEC_IDX macro per
// descriptor giving its position in g_<stem>Descs, the descriptor count, accessor macros, and
// extern declarations of the descriptor array, one member table and the thread-local context. The
// member table declared is the BER one when BER rows exist, otherwise the common one, and none
// when there are no member rows. Macro names use the upper snake case stem, as does the include
// guard under --prefix. Names are read from name.str, so UpdateAddrs must have run first.
Ret CodecTabs::AsnCCFullIndex(GeneratedFiles& files)
{
    const std::string upper = StrToUpperSnakeCase(stem);
    const std::string guard = config->prefix ? upper + "_CODEC_INDEX_H" : "CODEC_INDEX_H";
    const std::string count = std::to_string(types.size());
    std::string text;
    AddFileHeader(text);
    text += "#ifndef " + guard + "\n#define " + guard + "\n\n";
    text += "#include \"asn_codec_types.h\"\n\n";
    text += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    text += "#pragma pack(" + std::to_string(pack) + ")\n\n";
    for (const AsnTypeInfo& type : types) {
        text += "#define CODEC_IDX_" + upper + "_" + StrToUpperSnakeCase(TextOrEmpty(type.name.str)) + " " +
                std::to_string(type.index) + "\n";
    }
    text += "\n#define CODEC_NUM_" + upper + " " + count + "\n\n";
    text += "#define CODEC_GET_" + upper + "(id) (&g_" + stem + "Descs[(id)])\n\n";
    text += "#define CODEC_GET_" + upper + "_DESC CODEC_GET_" + upper + "\n\n";
    text += "#define CODEC_GET_" + upper + "_CTX() (&g_" + stem + "Ctx)\n\n";
    text += "extern AsnDesc g_" + stem + "Descs[" + count + "];\n\n";
    if (!berMembers.empty()) {
        text += "extern AsnBerMemberDesc g_" + stem + "BerMembers[" + std::to_string(berMembers.size()) + "];\n\n";
    } else if (!cmMembers.empty()) {
        text += "extern AsnCmMemberDesc g_" + stem + "CmMembers[" + std::to_string(cmMembers.size()) + "];\n\n";
    }
    text += "extern __thread AsnCtx g_" + stem + "Ctx;\n\n";
    text += "#pragma pack()\n\n";
    text += "#ifdef __cplusplus\n}\n#endif\n\n";
    text += "#endif /* " + guard + " */\n";
    files.emplace_back("codec_index.h", std::move(text));
    return RET_OK;
}
