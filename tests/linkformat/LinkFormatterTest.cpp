#include "linkformat/LinkFormatter.h"

#include <gtest/gtest.h>

using tovrel::FormatLink;
using tovrel::FormatLinks;
using tovrel::LinkRow;

namespace
{

// The three default templates as they come back from the settings file.
const std::string Forum = "[IMG][LINK][/IMG]\r\n[COMMENT]";
const std::string Html = "<a href=\"[LINK]\">[FILE]</a>";
const std::string None = "[LINK]";

} // namespace

TEST(FormatLinks, EachRowInOrderFollowedByCrLf)
{
    const std::vector<LinkRow> rows = {{"a.png", "http://h/a", "first"}, {"b.jpg", "http://h/b", "second"}};
    EXPECT_EQ(FormatLinks(Forum, rows),
              "[IMG]http://h/a[/IMG]\r\nfirst\r\n[IMG]http://h/b[/IMG]\r\nsecond\r\n");
    EXPECT_EQ(FormatLinks(Html, rows),
              "<a href=\"http://h/a\">a.png</a>\r\n<a href=\"http://h/b\">b.jpg</a>\r\n");
    EXPECT_EQ(FormatLinks(None, rows), "http://h/a\r\nhttp://h/b\r\n");
}

TEST(FormatLinks, RowWithoutLinkAndNoRows)
{
    const std::vector<LinkRow> noLink = {{"c.gif", "", "note"}};
    EXPECT_EQ(FormatLinks(None, noLink), "\r\n");
    EXPECT_EQ(FormatLinks(Html, noLink), "<a href=\"\">c.gif</a>\r\n");
    EXPECT_EQ(FormatLinks(Forum, {}), "");
}

struct PlaceholderCase {
    const char *what;
    std::string templ;
    LinkRow row;
    std::string expected;
};

class FormatLinkPlaceholders : public testing::TestWithParam<PlaceholderCase>
{
};

TEST_P(FormatLinkPlaceholders, ReplacesInOrderWithoutRescanningInsertedText)
{
    const PlaceholderCase &c = GetParam();
    EXPECT_EQ(FormatLink(c.templ, c.row), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatLinkPlaceholders,
    testing::Values(
        PlaceholderCase{"link placeholder in a file name is filled by the later step",
                        "[FILE]",
                        {"x[LINK].png", "L", "C"},
                        "xL.png"},
        PlaceholderCase{"comment placeholder in a file name is filled too",
                        "[FILE]",
                        {"[COMMENT].png", "L", "C"},
                        "C.png"},
        PlaceholderCase{
            "file placeholder in a file name stays", "[FILE]", {"[FILE].png", "L", "C"}, "[FILE].png"},
        PlaceholderCase{"comment placeholder inside a link is filled",
                        "[LINK]",
                        {"f", "http://h/[COMMENT]", "C"},
                        "http://h/C"},
        PlaceholderCase{
            "a comment is taken as it is", "[COMMENT]", {"f", "L", "[LINK] and [FILE]"}, "[LINK] and [FILE]"},
        PlaceholderCase{"other letter case is plain text",
                        "[link] [File] [COMMENT",
                        {"f", "L", "C"},
                        "[link] [File] [COMMENT"},
        PlaceholderCase{
            "every occurrence is replaced", "[FILE][FILE]-[LINK][LINK]", {"f", "L", "C"}, "ff-LL"},
        PlaceholderCase{"a value holding its own placeholder does not loop",
                        "[LINK]",
                        {"f", "[LINK][LINK]", "C"},
                        "[LINK][LINK]"}),
    [](const testing::TestParamInfo<PlaceholderCase> &info) { return "Case" + std::to_string(info.index); });
