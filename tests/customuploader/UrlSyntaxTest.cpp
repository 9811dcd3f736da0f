#include "UrlSyntax.h"

#include <gtest/gtest.h>

using namespace customuploader;

namespace
{

const char *const kJsonReply = R"({"status":200,"data":{"id":"a1B2","url":"https://i.test/a1B2.png",
  "thumb":{"url":"https://i.test/t/a1B2.png"},"files":[{"name":"one"},{"name":"two"}],"size":1234,
  "ok":true,"dotted.key":"dk"},"list":["x","y"]})";
const char *const kXmlReply =
    R"(<?xml version="1.0"?><upload><links><original>https://x.test/o.png</original><thumb size="90">https://x.test/t.png</thumb><thumb size="180">https://x.test/t2.png</thumb></links></upload>)";
const char *const kTextReply = "id=QW12\nhttps://t.test/QW12.jpg\n";
const char *const kHtmlReply = "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>";

struct Case {
    const char *what;
    const char *tmpl;
    const char *reply;
    const char *expected;   // value when it expands
    const char *errorPiece; // non-null: it must fail with this in the reason
    UrlSyntaxKind syntax = UrlSyntaxKind::Current;
};

class CustomUploaderTemplate : public testing::TestWithParam<Case>
{
};

TEST_P(CustomUploaderTemplate, GivesTheValueOrTheReason)
{
    const Case &c = GetParam();
    HttpReply reply;
    reply.status = 200;
    reply.body = c.reply;
    reply.url = "https://final.test/after/redirect";
    reply.headers = {{"Content-Type", "text/plain"}, {"Location", "https://loc.test/1"}, {"X-Id", "77"}};
    const std::vector<std::string> regexList{"id=(\\w+)", "(?<link>https://\\S+)"};
    TemplateContext context;
    context.reply = &reply;
    context.fileName = "holiday photo.png";
    context.regexList = &regexList;
    context.pick = [](std::size_t count) { return count - 1; };
    const TemplateResult result = expandTemplate(c.tmpl, context, c.syntax);
    if (c.errorPiece) {
        EXPECT_FALSE(result.ok) << result.value;
        EXPECT_NE(result.error.find(c.errorPiece), std::string::npos) << result.error;
    } else {
        EXPECT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.value, c.expected);
    }
}

constexpr auto Legacy = UrlSyntaxKind::Legacy;

INSTANTIATE_TEST_SUITE_P(
    Current, CustomUploaderTemplate,
    testing::Values(
        Case{"plain", "https://x.test/a", kJsonReply, "https://x.test/a", nullptr},
        Case{"json", "{json:data.url}", kJsonReply, "https://i.test/a1B2.png", nullptr},
        Case{"json dollar path", "{json:$.data.thumb.url}", kJsonReply, "https://i.test/t/a1B2.png", nullptr},
        Case{"json index", "{json:data.files[1].name}", kJsonReply, "two", nullptr},
        Case{"json quoted key", "{json:data['dotted.key']}", kJsonReply, "dk", nullptr},
        Case{"json number and bool", "{json:data.size}/{json:data.ok}", kJsonReply, "1234/true", nullptr},
        Case{"json in text", "https://i.test/v/{json:data.id}.html", kJsonReply, "https://i.test/v/a1B2.html",
             nullptr},
        Case{"json missing", "{json:data.nothing}", kJsonReply, nullptr,
             "no value at JSON path data.nothing"},
        Case{"json index out of range", "{json:list[5]}", kJsonReply, nullptr, "no value"},
        Case{"json index past any integer", "{json:list[99999999999999999999]}", kJsonReply, nullptr,
             "no value"},
        Case{"json of text", "{json:data.url}", kTextReply, nullptr, "not JSON"},
        Case{"json number out of range", "{json:n}", R"({"n":1e300})", nullptr,
             "the number at JSON path n is out of range"},
        Case{"json of web page", "{json:data.url}", kHtmlReply, nullptr, "web page"},
        Case{"json of escaped input", "{json:\\{\"a\":\\{\"b\":\"c\"\\}\\}|a.b}", kTextReply, "c", nullptr},
        Case{"json of nested input", "{json:{response}|data.id}", kJsonReply, "a1B2", nullptr},
        Case{"xml", "{xml:/upload/links/original}", kXmlReply, "https://x.test/o.png", nullptr},
        Case{"xml index and attribute", "{xml:/upload/links/thumb[2]/@size}", kXmlReply, "180", nullptr},
        Case{"xml descendant", "{xml://thumb}", kXmlReply, "https://x.test/t.png", nullptr},
        Case{"xml missing", "{xml:/upload/nope}", kXmlReply, nullptr, "no value at XML path"},
        Case{"regex group", "{regex:id=(\\w+)|1}", kTextReply, "QW12", nullptr},
        Case{"regex keeps backslashes", "{regex:https://\\S+}", kTextReply, "https://t.test/QW12.jpg",
             nullptr},
        Case{"regex escaped bar", "{regex:(nope\\|id)=(\\w+)|2}", kTextReply, "QW12", nullptr},
        Case{"regex named group", "{regex:id=(?<v>\\w+)|v}", kTextReply, "QW12", nullptr},
        Case{"regex no match", "{regex:zzz(\\d)|1}", kTextReply, nullptr, "found nothing"},
        Case{"regex bad group", "{regex:id=(\\w+)|4}", kTextReply, nullptr, "no group 4"},
        Case{"regex invalid", "{regex:(unclosed|1}", kTextReply, nullptr, "not valid"},
        Case{"response", "{response}", "whole", "whole", nullptr},
        Case{"responseurl", "{responseurl}", "", "https://final.test/after/redirect", nullptr},
        Case{"header any case", "{header:location}", "", "https://loc.test/1", nullptr},
        Case{"header missing", "{header:X-Nope}", "", nullptr, "no header X-Nope"},
        Case{"filename", "https://up.test/{filename}", "", "https://up.test/holiday photo.png", nullptr},
        Case{"base64 of nested", "{base64:user:{header:X-Id}}", "", "dXNlcjo3Nw==", nullptr},
        Case{"random", "{random:a|b|c}", "", "c", nullptr},
        Case{"select takes the first", "{select:one|two}", "", "one", nullptr},
        Case{"inputbox default", "{inputbox:Album|holiday}", "", "holiday", nullptr},
        Case{"prompt without default", "{prompt:Password}", "", nullptr, "asks a person"},
        Case{"outputbox adds nothing", "a{outputbox:{response}}b", "body", "ab", nullptr},
        Case{"escapes", "\\{json:x\\} \\| \\\\", "", "{json:x} | \\", nullptr},
        Case{"unknown function", "{jsn:data.url}", kJsonReply, nullptr, "unknown function {jsn}"},
        Case{"unclosed", "{json:data.url", kJsonReply, nullptr, "not closed"},
        Case{"stray closing brace stays", "a}b|c", "", "a}b|c", nullptr}),
    [](const testing::TestParamInfo<Case> &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

INSTANTIATE_TEST_SUITE_P(
    Legacy, CustomUploaderTemplate,
    testing::Values(
        Case{"json", "$json:data.url$", kJsonReply, "https://i.test/a1B2.png", nullptr, Legacy},
        Case{"json in text", "https://i.test/$json:data.id$.png", kJsonReply, "https://i.test/a1B2.png",
             nullptr, Legacy},
        Case{"regex list", "$regex:1|1$", kTextReply, "QW12", nullptr, Legacy},
        Case{"regex list named group", "$regex:2|link$", kTextReply, "https://t.test/QW12.jpg", nullptr,
             Legacy},
        Case{"regex list whole match", "$regex:1$", kTextReply, "id=QW12", nullptr, Legacy},
        Case{"regex list group after comma", "$regex:1,1$", kTextReply, "QW12", nullptr, Legacy},
        Case{"regex list named group after comma", "$regex:2,link$", kTextReply, "https://t.test/QW12.jpg",
             nullptr, Legacy},
        Case{"input box default", "a=$input:Album|holiday$", "", "a=holiday", nullptr, Legacy},
        Case{"base64 of text", "$base64:user:pw$", "", "dXNlcjpwdw==", nullptr, Legacy},
        Case{"regex outside the list", "$regex:3|1$", kTextReply, nullptr, "names no entry of RegexList",
             Legacy},
        Case{"response", "$response$", "all", "all", nullptr, Legacy},
        Case{"header", "$header:X-Id$", "", "77", nullptr, Legacy},
        Case{"xml", "$xml:/upload/links/original$", kXmlReply, "https://x.test/o.png", nullptr, Legacy},
        Case{"dollar that is no call", "costs $5 or $6", "", "costs $5 or $6", nullptr, Legacy},
        Case{"escaped dollar", "\\$response\\$", "x", "$response$", nullptr, Legacy},
        Case{"braces are text", "{json:data.url}", kJsonReply, "{json:data.url}", nullptr, Legacy}),
    [](const testing::TestParamInfo<Case> &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(CustomUploaderTemplates, ReplyFunctionsAreRefusedWhileTheRequestIsBuilt)
{
    TemplateContext context;
    context.fileName = "a.png";
    const auto built =
        expandTemplate("https://x.test/{filename}?r={random:1}", context, UrlSyntaxKind::Current);
    EXPECT_TRUE(built.ok);
    EXPECT_EQ(built.value, "https://x.test/a.png?r=1");
    const auto refused = expandTemplate("{json:a}", context, UrlSyntaxKind::Current);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("cannot be used in the request"), std::string::npos);
}

TEST(CustomUploaderTemplates, RequestAddressesEncodeWhatCallsGiveButNotTheLiteralText)
{
    TemplateContext context;
    context.fileName = "my shot?#1.png";
    context.urlEncode = true;
    auto result = expandTemplate("https://x.test/api/file/{filename}?a=b", context, UrlSyntaxKind::Current);
    EXPECT_EQ(result.value, "https://x.test/api/file/my%20shot%3F%231.png?a=b");
    result = expandTemplate("https://x.test/$filename$", context, UrlSyntaxKind::Legacy);
    EXPECT_EQ(result.value, "https://x.test/my%20shot%3F%231.png");
    // Inner calls feed outer ones raw; only the outer result is encoded, once.
    result = expandTemplate("https://x.test/{base64:{filename}}", context, UrlSyntaxKind::Current);
    EXPECT_EQ(result.value, "https://x.test/bXkgc2hvdD8jMS5wbmc%3D");
}

TEST(CustomUploaderTemplates, DeeplyNestedRepliesAreRefusedNotOverflowed)
{
    HttpReply reply;
    for (int i = 0; i < 100000; ++i)
        reply.body += "<a>";
    reply.body += "<b>x</b>";
    for (int i = 0; i < 100000; ++i)
        reply.body += "</a>";
    TemplateContext context;
    context.reply = &reply;
    const auto result = expandTemplate("{xml://b}", context, UrlSyntaxKind::Current);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("nests too deeply"), std::string::npos) << result.error;
}

TEST(CustomUploaderTemplates, OlderTextIsRewrittenSoItsLiteralCharactersStayLiteral)
{
    const std::vector<std::string> regexList{"(a|b)\\d{2}"};
    const auto migrated =
        migrateLegacySyntax(R"({"k":"v"} C:\dir \$ \\ $regex:1|1$ $header:X-{y}$ $x$)", regexList);
    ASSERT_TRUE(migrated.ok) << migrated.error;
    EXPECT_EQ(migrated.value, R"(\{"k":"v"\} C:\\dir $ \\ {regex:(a\|b)\\d\{2\}|1} {header:X-\{y\}} $x$)");
    TemplateContext context;
    const auto text = expandTemplate(R"({"k":"v"} C:\dir \$ \\ $x$)", context, UrlSyntaxKind::Legacy);
    EXPECT_EQ(text.value, R"({"k":"v"} C:\dir $ \ $x$)");
}

TEST(CustomUploaderTemplates, HugeExpansionsAreRefusedWithAReason)
{
    HttpReply reply;
    reply.body.assign(1024 * 1024, 'r');
    TemplateContext context;
    context.reply = &reply;
    std::string nested = "{response}";
    for (int i = 0; i < 12; ++i)
        nested = "{base64:" + nested + "}";
    std::string repeated;
    for (int i = 0; i < 20; ++i)
        repeated += "{response}";
    for (const std::string &text : {nested, repeated, "{json:" + repeated + "|a}"}) {
        const auto result = expandTemplate(text, context);
        EXPECT_FALSE(result.ok) << text.substr(0, 40);
        EXPECT_NE(result.error.find("grows beyond 16 MiB"), std::string::npos) << result.error;
    }
    EXPECT_TRUE(expandTemplate("{base64:{base64:{response}}}", context).ok);
}

TEST(CustomUploaderTemplates, DeepNestingIsRefusedNotOverflowed)
{
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "{base64:";
    TemplateContext context;
    const auto result = expandTemplate(deep, context, UrlSyntaxKind::Current);
    EXPECT_FALSE(result.ok);
}

} // namespace
