#include "WebAddress.h"
#include "RedirectPolicy.h"

#include <gtest/gtest.h>

using namespace customuploader;

namespace
{

TEST(CustomUploaderAddresses, RequestAddressesAreEncodedWhereTheyMayNotHoldACharacter)
{
    // Each pair is an input and its expected output. Bytes from 0x7F up are encoded one at a time,
    // and so are CR and LF. A stray % becomes %25 while %20 stays. A host with non-ASCII bytes
    // takes its xn-- form. An address that is already valid comes back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"https://x.test/my files/[1]/\xc3\xbc.png?q=a b#f",
         "https://x.test/my%20files/%5B1%5D/%C3%BC.png?q=a%20b#f"},
        {"http://[::1]:8080/a b", "http://[::1]:8080/a%20b"},
        {"https://x.test/a%20b%zz%", "https://x.test/a%20b%25zz%25"},
        {"https://x.test/a|b{c}\"<^>`\\", "https://x.test/a%7Cb%7Bc%7D%22%3C%5E%3E%60%5C"},
        {"https://x.test/a\r\nHost: evil\x7f", "https://x.test/a%0D%0AHost:%20evil%7F"},
        {"https://b\xc3\xbc"
         "cher.test/x",
         "https://xn--bcher-kva.test/x"},
        {"https://x.test/api/file/my%20shot%3F%231.png?a=b&c=d",
         "https://x.test/api/file/my%20shot%3F%231.png?a=b&c=d"},
        {"https://x.test", "https://x.test"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(encodeRequestAddress(in), out) << in;
}

TEST(CustomUploaderAddresses, OnlyWebAddressesBecomeLinks)
{
    for (const char *link : {"https://i.test/a.png", "http://i.test:8080/a b.png", "HTTPS://I.TEST/A"})
        EXPECT_TRUE(isWebLink(link)) << link;
    for (const char *text : {"javascript:alert(1)", "ftp://i.test/a.png", "file:///etc/passwd", "https://",
                             "/relative/a.png", "https://i.test/a\nhttps://evil.test", "https://i.test/\x01",
                             "data:text/html,<b>x</b>", "i.test/a.png"})
        EXPECT_FALSE(isWebLink(text)) << text;
    EXPECT_TRUE(isWebLink("https://i.test/" + std::string(4096 - 15, 'a')));
    EXPECT_FALSE(isWebLink("https://i.test/" + std::string(4096 - 14, 'a')));
}

// One redirect row. `carries` is what the request holds before the redirect and `then` is what the
// followed request may hold. `reason` is the text expected when a redirect is refused, and it is
// empty otherwise.
struct RedirectCase {
    const char *what;
    const char *to;
    long status;
    RequestCarries carries;
    bool follow;
    RequestCarries then;
    const char *reason;
};

class CustomUploaderRedirects : public testing::TestWithParam<RedirectCase>
{
};

TEST_P(CustomUploaderRedirects, CarryTheUploadOnlyWithinTheOrigin)
{
    const RedirectCase &c = GetParam();
    // Every row starts from the same https address, so staying within the origin means https, host
    // up.test and port 443. "UP.test:443" shows that the host is compared without case and the
    // default port counts as the same.
    const RedirectDecision d = decideRedirect("https://up.test/api/upload", c.to, c.status, c.carries);
    EXPECT_EQ(d.follow, c.follow);
    // `then` is checked only when the redirect is followed, so refused rows leave Nothing there
    // unchecked.
    if (c.follow) {
        EXPECT_EQ(d.carries, c.then);
    }
    EXPECT_EQ(d.reason, c.reason);
}

constexpr auto Upload = RequestCarries::Upload;
constexpr auto Headers = RequestCarries::Headers;
constexpr auto Nothing = RequestCarries::Nothing;

// Within the origin, 307 and 308 keep Upload, while 302 and 303 turn it into Headers. Leaving the
// origin gives Nothing, and a 307 or 308 that leaves while still carrying something is refused.
// https to http and non-web schemes are never followed, and 304 gives no reason. The lambda names
// each instance after `what`.
INSTANTIATE_TEST_SUITE_P(
    Policy, CustomUploaderRedirects,
    testing::Values(
        RedirectCase{"RepeatWithinOrigin", "https://up.test/api/v2", 307, Upload, true, Upload, ""},
        RedirectCase{"PermanentRepeatWithinOrigin", "https://UP.test:443/v2", 308, Upload, true, Upload, ""},
        RedirectCase{"SeeOtherWithinOrigin", "https://up.test/r/1", 303, Upload, true, Headers, ""},
        RedirectCase{"FoundWithinOrigin", "https://up.test/r/1", 302, Upload, true, Headers, ""},
        RedirectCase{"SeeOtherElsewhere", "https://cdn.test/r/1", 303, Upload, true, Nothing, ""},
        RedirectCase{"MovedElsewhere", "https://cdn.test/r/1", 301, Headers, true, Nothing, ""},
        RedirectCase{"RepeatElsewhere", "https://cdn.test/up", 307, Upload, false, Nothing,
                     "redirected to cdn.test: not followed"},
        RedirectCase{"RepeatOnAnotherPort", "https://up.test:8443/up", 308, Headers, false, Nothing,
                     "redirected to up.test:8443: not followed"},
        RedirectCase{"RepeatOfAPlainGet", "https://cdn.test/up", 307, Nothing, true, Nothing, ""},
        RedirectCase{"DowngradeToHttp", "http://up.test/api/upload", 307, Upload, false, Nothing,
                     "redirected from https to http://up.test: not followed"},
        RedirectCase{"DowngradeOfAPlainGet", "http://cdn.test/r", 303, Nothing, false, Nothing,
                     "redirected from https to http://cdn.test: not followed"},
        RedirectCase{"NotTheWeb", "file:///etc/passwd", 302, Upload, false, Nothing,
                     "redirected to an address that is not http or https: not followed"},
        RedirectCase{"NotARedirect", "https://up.test/x", 304, Upload, false, Nothing, ""}),
    [](const testing::TestParamInfo<RedirectCase> &info) { return std::string(info.param.what); });

} // namespace
