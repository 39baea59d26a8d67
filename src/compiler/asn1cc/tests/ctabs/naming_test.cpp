// The identifier conversions that derive every generated C name.
#include <gtest/gtest.h>

#include "ctabs/naming.h"

namespace {

// One ASN.1 name with the expected result of each of the four conversions.
struct NamingCase {
    const char* input;
    const char* pascal;
    const char* upperSnake;
    const char* camel;
    const char* snake;
};

// Each row holds the four conversions of one ASN.1 name.
const NamingCase kCases[] = {
    {"my-type", "MyType", "MY_TYPE", "myType", "my-type"},
    {"my_type", "MyType", "MY_TYPE", "myType", "my_type"},
    {"myTYPE", "MyType", "MY_TYPE", "myType", "my_type"},
    {"ABCServer", "Abcserver", "ABCSERVER", "abcserver", "abcserver"},
    {"Outer::inner", "OuterInner", "OUTER_INNER", "outerInner", "outer::inner"},
    {"x2y", "X2y", "X2Y", "x2y", "x2y"},
    {"a-1b", "A1b", "A_1B", "a1b", "a-1b"},
    {"myType", "MyType", "MY_TYPE", "myType", "my_type"},
    {"my--type", "MyType", "MY_TYPE", "myType", "my--type"},
    {"Type2Name", "Type2Name", "TYPE2_NAME", "type2Name", "type2_name"},
    {"a_", "A", "A_", "a", "a_"},
    {"myModule", "MyModule", "MY_MODULE", "myModule", "my_module"},
    {"ABCModule", "Abcmodule", "ABCMODULE", "abcmodule", "abcmodule"},
    {"a1B", "A1B", "A1_B", "a1B", "a1_b"},
    {"my-field", "MyField", "MY_FIELD", "myField", "my-field"},
    {"my_module", "MyModule", "MY_MODULE", "myModule", "my_module"},
    {"", "", "", "", ""},
};

TEST(NamingTest, ConversionsOfTheNameTable)
{
    // The table shows the rules. A run of capitals such as ABC stays one word. A digit followed by
    // a capital starts a word (Type2Name), but a digit followed by a lower-case letter does not
    // (x2y). Snake case keeps hyphens and "::" as written and only splits lower-to-upper
    // boundaries. An empty name gives empty results.
    for (const NamingCase& c : kCases) {
        // Streaming the input names the failing row.
        EXPECT_EQ(StrToPascalCase(c.input), c.pascal) << c.input;
        EXPECT_EQ(StrToUpperSnakeCase(c.input), c.upperSnake) << c.input;
        EXPECT_EQ(StrToCamelCase(c.input), c.camel) << c.input;
        EXPECT_EQ(StrToSnakeCase(c.input), c.snake) << c.input;
    }
}

TEST(NamingTest, HexEscapesEveryByteInLowerCase)
{
    // The quote and the backslash are escaped like any other byte, and every hex digit is lower
    // case.
    const uint8_t bytes[] = {0x00, 0x2A, 0xFF, '"', '\\'};
    std::string out = "x";
    // The escapes are appended after the existing "x" and do not replace it.
    AddHexEscapes(bytes, sizeof(bytes), out);
    EXPECT_EQ(out, "x\\x00\\x2a\\xff\\x22\\x5c");
}

TEST(NamingTest, FileHeaderCarriesTodaysDate)
{
    std::string out;
    AddFileHeader(out);
    // Sixteen bytes hold the 10-character date and its NUL. The date is built with localtime_r and
    // the same %Y-%m-%d format, so the expected header follows the local date of the run.
    char today[16];
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(today, sizeof(today), "%Y-%m-%d", &local);
    EXPECT_EQ(out, std::string("/*\n * Description: codec descriptors & interfaces\n * Author: Anonymous\n"
                               " * Create: ") + today + "\n */\n\n");
}

}  // namespace
