/*
 * Checks the one-line form that multi-line text takes in the settings file. encodeLines turns each
 * line break into a comma. It wraps a line in backslashes, doubling any backslash inside, when
 * that line holds a blank, comma, tab, control character or backslash. decodeLines reads that
 * form, and hand-edited variants of it, back with CR LF breaks. Each table row below is fed to a
 * parameterised suite, and a failing decode row prints its stored text.
 */
#include "settings/StringListCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace
{

// One pair read both ways: EncodeLines maps text to stored and DecodeLines maps stored to text, so
// decode rows can give several stored spellings of one text.
struct CodecCase {
    std::string text;
    std::string stored;
};

class EncodeLines : public ::testing::TestWithParam<CodecCase>
{
};

TEST_P(EncodeLines, StoresLinesOnOneLine)
{
    EXPECT_EQ(tovrel::encodeLines(GetParam().text), GetParam().stored);
}

// A final break is dropped, so "a\r\n\r\n" stores as "a,". A text of only one break stores as an
// empty quoted line, two backslashes, unlike the empty text. Quoting is per line: in "one\r\n two"
// only the second line holds a blank and is wrapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeLines,
    ::testing::Values(CodecCase{"", ""}, CodecCase{"\r\n", R"(\\)"}, CodecCase{"\n", R"(\\)"},
                      CodecCase{"\r", R"(\\)"}, CodecCase{"plain", "plain"},
                      CodecCase{"[IMG][LINK][/IMG]\r\n[COMMENT]\r\n", "[IMG][LINK][/IMG],[COMMENT]"},
                      CodecCase{R"(C:\Pics\my logo.png)", R"(\C:\\Pics\\my logo.png\)"},
                      CodecCase{"a\nb\rc\r\nd", "a,b,c,d"}, CodecCase{"a\n\rb", "a,,b"},
                      CodecCase{"a\r\n\r\n", "a,"}, CodecCase{"\r\n\r\n", ","}, CodecCase{"\r\na", ",a"},
                      CodecCase{"a,b", R"(\a,b\)"}, CodecCase{"a b", R"(\a b\)"},
                      CodecCase{"a\tb", "\\a\tb\\"}, CodecCase{"\x01", "\\\x01\\"},
                      CodecCase{R"(a\b)", R"(\a\\b\)"}, CodecCase{R"(\)", R"(\\\\)"},
                      CodecCase{"\"quoted\"", "\"quoted\""},
                      CodecCase{"Gr\xC3\xBC\xC3\x9F"
                                "e",
                                "Gr\xC3\xBC\xC3\x9F"
                                "e"},
                      CodecCase{"Gr\xC3\xBC\xC3\x9F"
                                "e Welt",
                                "\\Gr\xC3\xBC\xC3\x9F"
                                "e Welt\\"},
                      CodecCase{"one\r\n two", "one,\\ two\\"}));

class DecodeLines : public ::testing::TestWithParam<CodecCase>
{
};

TEST_P(DecodeLines, ReadsStoredAndHandEditedText)
{
    EXPECT_EQ(tovrel::decodeLines(GetParam().stored), GetParam().text) << GetParam().stored;
}

// Decoding also accepts what encoding never writes: blanks around fields, and text right after a
// closing backslash, which starts a new line ("\ab\cd" gives "ab" and "cd"). An unclosed quote
// reads to the end. A NUL ends unquoted text but stays inside quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeLines,
    ::testing::Values(CodecCase{"", ""}, CodecCase{"", R"(\\)"}, CodecCase{"", "   "},
                      CodecCase{"plain", "plain"}, CodecCase{"a\r\nb", "a,b"},
                      // A blank outside quotes ends a field as a comma does.
                      CodecCase{"a\r\nb", "a b"}, CodecCase{"a\r\nb", "  a ,\t b  "},
                      // A comma at the very end adds an empty line; one followed by a blank not.
                      CodecCase{"a\r\n", "a,"}, CodecCase{"a", "a, "}, CodecCase{"\r\n", ","},
                      CodecCase{"\r\na", ",a"}, CodecCase{"a\r\n\r\nb", "a,,b"}, CodecCase{"a b", R"(\a b\)"},
                      CodecCase{R"(a\b)", R"(\a\\b\)"},
                      CodecCase{R"(C:\Pics\my logo.png)", R"(\C:\\Pics\\my logo.png\)"},
                      CodecCase{"ab\r\ncd", R"(\ab\cd)"}, CodecCase{"a,b\r\nc", R"(\a,b\,c)"},
                      CodecCase{"open quote", R"(\open quote)"}, CodecCase{"", R"(\)"},
                      CodecCase{"a", "a\0b"s}, CodecCase{"a\0b"s, "\\a\0b\\"s},
                      CodecCase{"Gr\xC3\xBC\xC3\x9F"
                                "e",
                                "Gr\xC3\xBC\xC3\x9F"
                                "e"}));

// readBack is the text after storing, which differs from the original only by the dropped final
// break and by a lone LF or CR becoming CR LF.
struct RoundTripCase {
    std::string text;
    std::string readBack;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(RoundTrip, LosesOnlyTheFinalBreakAndNormalisesBreaks)
{
    EXPECT_EQ(tovrel::decodeLines(tovrel::encodeLines(GetParam().text)), GetParam().readBack);
}

// Leading and trailing blanks and doubled backslashes survive because the lines holding them get
// quoted; "a\r\n\r\n" keeps one of its two breaks.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTrip,
    ::testing::Values(RoundTripCase{"", ""}, RoundTripCase{"\r\n", ""}, RoundTripCase{"line\r\n", "line"},
                      RoundTripCase{"a\nb", "a\r\nb"}, RoundTripCase{"a\rb", "a\r\nb"},
                      RoundTripCase{"a\r\n\r\nb\r\n", "a\r\n\r\nb"}, RoundTripCase{"\r\n\r\nx", "\r\n\r\nx"},
                      RoundTripCase{"a\r\n\r\n", "a\r\n"},
                      RoundTripCase{" lead, trail \r\n\\\\ two \\\\", " lead, trail \r\n\\\\ two \\\\"},
                      RoundTripCase{"<a href=\"[LINK]\">[FILE]</a>\r\n[COMMENT]",
                                    "<a href=\"[LINK]\">[FILE]</a>\r\n[COMMENT]"},
                      RoundTripCase{"nul\0inside"s, "nul\0inside"s}, RoundTripCase{"\t", "\t"}));

} // namespace
