// ENUMERATED items, named numbers and named bits as rows of
// g_<stem>NameValues. Types with the same item text share one run.
#include <cerrno>
#include <cstdlib>
#include <map>
#include <vector>

#include "ctabs/codec_tabs.h"
#include "table_writers.h"

namespace ctabs {
namespace {

struct NameValueItem {
    std::string name;
    std::string number;
};

// "id(n),id(n)": identifier up to "(", number up to ")", one separator after.
std::vector<NameValueItem> SplitItems(const std::string& list)
{
    std::vector<NameValueItem> items;
    size_t pos = 0;
    while (pos < list.size()) {
        size_t open = list.find('(', pos);
        size_t close = open == std::string::npos ? open : list.find(')', open + 1);
        if (close == std::string::npos) {
            break;
        }
        items.push_back({list.substr(pos, open - pos), list.substr(open + 1, close - open - 1)});
        pos = close + 2;
    }
    return items;
}

// The item number as C source: canonical decimal (a leading zero would read
// as octal), INT64_MIN spelled out since its magnitude has no literal.
std::string NumberLiteral(const std::string& number)
{
    char* end = nullptr;
    errno = 0;
    long long value = strtoll(number.c_str(), &end, 10);
    if (number.empty() || *end != '\0' || errno == ERANGE) {
        return number;
    }
    return value == INT64_MIN ? "INT64_MIN" : std::to_string(value);
}

}  // namespace

void GenerateCCGNameValues(CodecTabs& tabs, std::string& text)
{
    // Runs are written in the order their text first appears, so the same
    // module always gives the same file.
    std::vector<std::string> order;
    std::map<std::string, std::vector<size_t>> typesByText;
    for (size_t i = 0; i < tabs.types.size(); i++) {
        const char* list = tabs.types[i].nameValueText.str;
        if (list == nullptr || *list == '\0') {
            continue;
        }
        auto& indices = typesByText[list];
        if (indices.empty()) {
            order.emplace_back(list);
        }
        indices.push_back(i);
    }
    if (order.empty()) {
        return;
    }
    text += "static const AsnNameValue g_" + tabs.stem + "NameValues[] = {\n";
    int64_t next = 0;
    for (const std::string& list : order) {
        std::vector<NameValueItem> items = SplitItems(list);
        for (size_t index : typesByText[list]) {
            tabs.types[index].nameValueStart = next;
            tabs.types[index].nameValueCount = items.size();
        }
        next += static_cast<int64_t>(items.size());
        for (const NameValueItem& item : items) {
            text += "    { \"" + item.name + "\", " + NumberLiteral(item.number) + " },\n";
        }
    }
    text += "};\n\n";
}

}  // namespace ctabs
