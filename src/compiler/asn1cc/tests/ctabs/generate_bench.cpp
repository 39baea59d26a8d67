// Time to resolve and write the files of a large module: 4,000 SEQUENCEs of
// 12 members each (scalars, strings, lists and earlier SEQUENCEs, nested up
// to 8 levels), with DEFAULT values and named items, about 30 times the
// types of a big real protocol module.
#include <chrono>
#include <cstdio>

#include "fixtures.h"

namespace {

// Member types rotate through the six scalars by (i + m) mod 6. The module ends with 8,006
// descriptors (6 scalars plus one SEQUENCE and one list per record) and 52,000 member rows (12 per
// record plus each list's single item row).
void BuildLargeModule(CodecTabs& tabs, size_t sequences)
{
    // The method is read from tabs.config, so ApplyOptions must run before this is called.
    TabsBuilder b(tabs, tabs.config->method);
    std::vector<size_t> scalars = {
        b.Integer("Byte", 1, kDescBothBounds, 0, 255),
        b.Integer("Any", -8, kDescNoBound),
        b.Enumerated("Colour", "red(0),green(1),blue(2),other(3)", 4, false),
        b.ByteString("Octets", kAsnOString, 0, 32, 32, false),
        b.CharString("Text", 3, 64),
        b.Simple("Flag", kAsnBoolean),
    };
    std::vector<size_t> records;
    for (size_t i = 0; i < sequences; i++) {
        std::string name = "Record-" + std::to_string(i);
        std::vector<TabsBuilder::Member> members;
        for (size_t m = 0; m < 12; m++) {
            TabsBuilder::Member member{"field-" + std::to_string(m), scalars[(i + m) % scalars.size()]};
            // Every eighth record starts a new chain, which caps nesting at 8. The test also keeps
            // record 0 from reading records[-1].
            if (m == 3 && i % 8 != 0) {
                member.type = records[i - 1];  // a chain of nested records
            }
            if (m == 5) {
                // Each record gets its own list type, so a list is allocated before the SEQUENCE
                // that contains it.
                member.type = b.SequenceOf(name + "::field-5", scalars[0], 0, 16, 16, kDescBothBounds);
            }
            if (m == 7) {
                // Field 7 is an optional BOOLEAN, Flag, with DEFAULT TRUE, in every record.
                member.flags = kMemberOptional | kMemberDefault;
                member.defaultText = "TRUE";
                member.type = scalars[5];
            }
            members.push_back(member);
        }
        records.push_back(b.Sequence(name, members));
    }
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    for (AsnMethod method : {ASN_METHOD_UPER, ASN_METHOD_BER, ASN_METHOD_UPER}) {
        FixtureOptions options;
        options.method = method;
        ApplyOptions(options);
        // The build time includes constructing the CodecTabs.
        auto start = std::chrono::steady_clock::now();
        CodecTabs tabs("large_module");
        BuildLargeModule(tabs, 4000);
        double build = Seconds(start);
        start = std::chrono::steady_clock::now();
        // Resolution and file generation are timed together.
        tabs.UpdateAddrs();
        GeneratedFiles files;
        Ret ret = tabs.GenerateCC(files);
        double generate = Seconds(start);
        size_t bytes = 0;
        for (const auto& file : files) {
            // The output size is the sum of the contents of every generated file.
            bytes += file.second.size();
        }
        // Any method other than BER is labelled uper.
        printf("%s: %zu types, %zu member rows: records %.3f s, resolve and generate %.3f s, %zu bytes (ret %d)\n",
               method == ASN_METHOD_BER ? "ber" : "uper", tabs.types.size(), tabs.cmMembers.size(), build, generate,
               bytes, static_cast<int>(ret));
    }
    return 0;
}
