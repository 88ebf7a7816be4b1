// CSV fields and the CP932 text of the exports.
#include "mosaic/CsvExport.h"

#include <gtest/gtest.h>

#include <string>

TEST(CsvExport, FieldsAreQuotedOnlyWhenTheyHoldSeparatorsQuotesOrLineBreaks)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"plain.jpg", "plain.jpg"},
        {"", ""},
        {"a,b.jpg", "\"a,b.jpg\""},
        {"say \"hi\".jpg", "\"say \"\"hi\"\".jpg\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mosaic::csvField(c.in), c.out) << c.in;
}

TEST(CsvExport, TextBecomesCp932WithAQuestionMarkForWhatItCannotHold)
{
    struct Case {
        std::string utf8, cp932;
    };
    const Case cases[] = {
        {"abc_012.jpg", "abc_012.jpg"},
        {"写真", "\x8e\xca\x90\x5e"},
        {"ｷｬﾝｾﾙ", "\xb7\xac\xdd\xbe\xd9"},           // half-width katakana: one byte each
        {"caf\xc3\xa9", "caf?"},                       // é is not in CP932
        {"a\xf0\x9f\x98\x80" "b", "a?b"},              // nor is an emoji
        {"x\xff" "y", "x?y"},                          // a byte that is no UTF-8
        {"\xe5\x86", "?"},                             // a cut sequence at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(mosaic::toCp932(c.utf8), c.cp932) << c.utf8;
}
