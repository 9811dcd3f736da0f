#include "SxcuConfig.h"

#include <gtest/gtest.h>

#include <limits>

using namespace customuploader;

namespace
{

struct RefusalCase {
    const char *what;
    const char *json;
    const char *reason; // a piece of the reason the user is shown
};

class CustomUploaderSxcuRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(CustomUploaderSxcuRefusal, IsRefusedWithAReason)
{
    const auto result = parseSxcu(GetParam().json);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Import, CustomUploaderSxcuRefusal,
    testing::Values(
        RefusalCase{"truncated", R"({"RequestURL": "https://x.test/up")", "not valid JSON"},
        RefusalCase{"not an object", R"(["https://x.test"])", "one JSON object"},
        RefusalCase{"empty", "", "not valid JSON"},
        RefusalCase{"header name with colon",
                    R"({"RequestURL":"https://x.test","Body":"Binary","Headers":{"X-A: b":"c"}})",
                    "the header name \"X-A: b\" cannot be sent"},
        RefusalCase{"header name with blank",
                    R"({"RequestURL":"https://x.test","Body":"Binary","Headers":{"X Key":"c"}})",
                    "\"X Key\""},
        RefusalCase{"header name with line break",
                    R"({"RequestURL":"https://x.test","Body":"Binary","Headers":{"X\r\nEvil":"c"}})",
                    "\"X??Evil\" cannot be sent"},
        RefusalCase{"empty header name",
                    R"({"RequestURL":"https://x.test","Body":"Binary","Headers":{"":"c"}})",
                    "cannot be sent"},
        RefusalCase{"number out of range",
                    R"({"RequestURL":"https://x.test","Body":"Binary","Parameters":{"expiry":1e300}})",
                    "the value of Parameters \"expiry\" is a number out of range"},
        RefusalCase{"old regex outside the list",
                    R"({"Version":"13.0.0","RequestURL":"https://x.test","Body":"Binary","RegexList":["a"],
                        "URL":"$regex:2|1$"})",
                    "URL: $regex:2|1$ names no entry of RegexList"},
        RefusalCase{"json body", R"({"Version":"14.0.0","RequestURL":"https://x.test","Body":"JSON"})",
                    "cannot carry a file"},
        RefusalCase{"form body",
                    R"({"Version":"14.0.0","RequestURL":"https://x.test","Body":"FormURLEncoded"})",
                    "cannot carry a file"},
        RefusalCase{"unknown body",
                    R"({"Version":"14.0.0","RequestURL":"https://x.test","Body":"Carrier pigeon"})",
                    "unknown Body kind"},
        RefusalCase{"no body, no form name", R"({"Version":"14.0.0","RequestURL":"https://x.test"})",
                    "names no Body"},
        RefusalCase{"multipart without form name",
                    R"({"Version":"14.0.0","RequestURL":"https://x.test","Body":"MultipartFormData"})",
                    "FileFormName"},
        RefusalCase{"url shortener",
                    R"({"DestinationType":"URLShortener","RequestURL":"https://x.test","Body":"Binary"})",
                    "URLShortener"},
        RefusalCase{"GET", R"({"RequestMethod":"GET","RequestURL":"https://x.test","Body":"Binary"})", "GET"},
        RefusalCase{"no address", R"({"Version":"14.0.0","Body":"Binary"})", "RequestURL is missing"},
        RefusalCase{"headers not an object",
                    R"({"RequestURL":"https://x.test","Body":"Binary","Headers":["a"]})", "Headers"}),
    [](const testing::TestParamInfo<RefusalCase> &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(CustomUploaderSxcuImport, ReadsEveryFieldOfACurrentFile)
{
    const auto result = parseSxcu(R"({
      "Version": "15.0.0", "Name": "Pictures", "DestinationType": "ImageUploader, TextUploader",
      "RequestMethod": "post", "RequestURL": "https://img.test/api/1/upload",
      "Parameters": {"key": "abc", "expiration": 600},
      "Headers": {"X-API-Key": "sekrit"},
      "Body": "MultipartFormData", "Arguments": {"album": "{filename}"}, "FileFormName": "image",
      "URL": "{json:data.url}", "ThumbnailURL": "{json:data.thumb.url}", "DeletionURL": "{json:data.delete_url}",
      "ErrorMessage": "{json:error.message}"})");
    ASSERT_TRUE(result.ok) << result.error;
    const SxcuConfig &c = result.config;
    EXPECT_EQ(c.name, "Pictures");
    EXPECT_EQ(c.requestMethod, "POST");
    EXPECT_EQ(c.requestUrl, "https://img.test/api/1/upload");
    EXPECT_EQ(c.parameters, (NameValueList{{"expiration", "600"}, {"key", "abc"}}));
    EXPECT_EQ(c.headers, (NameValueList{{"X-API-Key", "sekrit"}}));
    EXPECT_EQ(c.arguments, (NameValueList{{"album", "{filename}"}}));
    EXPECT_EQ(c.body, BodyKind::MultipartFormData);
    EXPECT_EQ(c.fileFormName, "image");
    EXPECT_EQ(c.url, "{json:data.url}");
    EXPECT_EQ(c.thumbnailUrl, "{json:data.thumb.url}");
    EXPECT_EQ(c.deletionUrl, "{json:data.delete_url}");
    EXPECT_EQ(c.errorMessage, "{json:error.message}");
    EXPECT_EQ(c.syntax, UrlSyntaxKind::Current);
}

TEST(CustomUploaderSxcuImport, VersionsCompareAsNumbersNotText)
{
    EXPECT_LT(compareVersions("12.3.1", "12.10"), 0);
    EXPECT_EQ(compareVersions("12.3", "12.3.0"), 0);
    EXPECT_GT(compareVersions("13", "12.99.99"), 0);
    // As text "13.10" sorts before "13.7.1"; as a version it is newer, so of the current syntax.
    const auto result =
        parseSxcu(R"({"Version":"13.10","RequestURL":"https://x.test/{filename}","Body":"Binary"})");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.config.syntax, UrlSyntaxKind::Current);
}

struct SyntaxCase {
    const char *what;
    const char *version; // "" for none
    const char *url;
    const char *parameter; // as written in the JSON text
    UrlSyntaxKind syntax;
    const char *migratedUrl;
    const char *migratedParameter;
};

class CustomUploaderSxcuSyntax : public testing::TestWithParam<SyntaxCase>
{
};

// Version 13.7.1 or older is the older syntax, migrated on load: calls become {...} and
// braces that were text stay text. Newer files are read as they are; files without a
// version are in the older syntax only when all their calls are.
TEST_P(CustomUploaderSxcuSyntax, FollowsTheVersionAndMigratesTheOlderOne)
{
    const SyntaxCase &c = GetParam();
    std::string json = R"x({"RequestURL":"https://x.test/up","Body":"MultipartFormData","FileFormName":"f",
      "RegexList":["id=(\\w+)"],"URL":")x" +
                       std::string(c.url) + R"(","Arguments":{"meta":")" + c.parameter + R"("}})";
    if (*c.version)
        json.insert(1, R"("Version":")" + std::string(c.version) + R"(",)");
    const auto result = parseSxcu(json);
    ASSERT_TRUE(result.ok) << result.error << "\n" << json;
    EXPECT_EQ(result.config.syntax, c.syntax);
    EXPECT_EQ(result.config.url, c.migratedUrl);
    EXPECT_EQ(result.config.arguments, (NameValueList{{"meta", c.migratedParameter}}));
}

constexpr auto Legacy = UrlSyntaxKind::Legacy;
constexpr auto Current = UrlSyntaxKind::Current;

INSTANTIATE_TEST_SUITE_P(
    Import, CustomUploaderSxcuSyntax,
    testing::Values(
        SyntaxCase{"LastOlderVersion", "13.7.1", "$json:data.url$", R"({\"path\": \"/x\"})", Legacy,
                   "{json:data.url}", R"(\{"path": "/x"\})"},
        SyntaxCase{"RegexWithCommaAndOlderEscapes", "13.1.0", "https://x.test/$regex:1,1$", R"(a\\\\b \\$5)",
                   Legacy, R"x(https://x.test/{regex:id=(\\w+)|1})x", R"(a\\b $5)"},
        SyntaxCase{"OlderLayout", "12.3.1", "$response$", "{filename}", Legacy, "{response}",
                   R"(\{filename\})"},
        SyntaxCase{"FirstNewerVersion", "13.7.2", "{json:data.url}", "{filename}", Current, "{json:data.url}",
                   "{filename}"},
        SyntaxCase{"NewerVersionTakesDollarsLiterally", "15.0.0", "$json:data.url$", "x", Current,
                   "$json:data.url$", "x"},
        SyntaxCase{"NoVersionOlderCalls", "", "$json:data.url$", R"({\"a\":1})", Legacy, "{json:data.url}",
                   R"(\{"a":1\})"},
        SyntaxCase{"NoVersionNewerCalls", "", "{json:data.url}", "$5", Current, "{json:data.url}", "$5"}),
    [](const testing::TestParamInfo<SyntaxCase> &info) { return std::string(info.param.what); });

TEST(CustomUploaderSxcuImport, OlderLayoutOfVersion12IsRead)
{
    const auto result = parseSxcu(R"({"Version":"12.3.1","Name":"Twelve","RequestType":"POST",
      "RequestURL":"https://twelve.test/up","FileFormName":"file","ResponseType":"RedirectionURL"})");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.config.requestMethod, "POST");
    EXPECT_EQ(result.config.body, BodyKind::MultipartFormData);
    EXPECT_EQ(result.config.url, "{responseurl}");
}

TEST(CustomUploaderSxcuExport, AMigratedFileIsWrittenSoItIsNotMigratedAgain)
{
    const auto first = parseSxcu(R"({"Version":"13.0.0","RequestURL":"https://x.test/$filename$",
      "Body":"Binary","Headers":{"X-Meta":"{\"a\":\"\\\\d\"}"},"URL":"$json:url$"})");
    ASSERT_TRUE(first.ok) << first.error;
    const auto second = parseSxcu(toSxcuJson(first.config));
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.config.syntax, UrlSyntaxKind::Current);
    EXPECT_EQ(second.config.requestUrl, first.config.requestUrl);
    EXPECT_EQ(second.config.headers, first.config.headers);
    EXPECT_EQ(second.config.url, "{json:url}");
}

TEST(CustomUploaderSxcuImport, JsonNumbersBecomeTextOnlyWithinRange)
{
    EXPECT_EQ(jsonNumberText(3600), "3600");
    EXPECT_EQ(jsonNumberText(-9007199254740992.0), "-9007199254740992");
    EXPECT_EQ(jsonNumberText(0.1), "0.1");
    EXPECT_EQ(jsonNumberText(1e300), std::nullopt);
    EXPECT_EQ(jsonNumberText(-1e19), std::nullopt);
    EXPECT_EQ(jsonNumberText(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(CustomUploaderSxcuImport, TheTargetShownIsTheOriginWithoutCredentials)
{
    SxcuConfig c;
    c.requestUrl = " https://user:secret@up.example.test:8443/api?key=1";
    EXPECT_EQ(requestTarget(c), "https://up.example.test:8443");
    c.requestUrl = "https://{random:a|b}.example.test/up";
    EXPECT_EQ(requestTarget(c), "https://{random:a|b}.example.test");
}

TEST(CustomUploaderSxcuImport, OlderFilesWithoutVersionAreMigratedFromTheirDollarSyntax)
{
    const auto result =
        parseSxcu(R"json({"Name":"Old","RequestType":"POST","RequestURL":"https://old.test/up",
      "FileFormName":"file","RegexList":["(https://\\S+)"],"URL":"$regex:1|1$"})json");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.config.body, BodyKind::MultipartFormData);
    EXPECT_EQ(result.config.syntax, UrlSyntaxKind::Legacy);
    EXPECT_EQ(result.config.regexList, std::vector<std::string>{"(https://\\S+)"});
    EXPECT_EQ(result.config.url, R"({regex:(https://\\S+)|1})");
}

TEST(CustomUploaderSxcuImport, ResponseTypeNamesWhereTheLinkIs)
{
    auto result =
        parseSxcu(R"({"RequestURL":"https://x.test","Body":"Binary","ResponseType":"LocationHeader"})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.config.url, "{header:Location}");
    result = parseSxcu(R"({"RequestURL":"https://x.test","Body":"Binary","ResponseType":"RedirectionURL"})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.config.url, "{responseurl}");
    // A file in the older syntax gets the same address, as all its calls are migrated.
    result = parseSxcu(
        R"({"RequestURL":"https://x.test/$random:a|b$","Body":"Binary","ResponseType":"LocationHeader"})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.config.syntax, UrlSyntaxKind::Legacy);
    EXPECT_EQ(result.config.url, "{header:Location}");
}

TEST(CustomUploaderSxcuImport, NameFallsBackToTheHost)
{
    const auto result = parseSxcu(R"({"RequestURL":"https://files.example.test/upload","Body":"Binary"})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.config.name, "files.example.test");
}

TEST(CustomUploaderSxcuExport, WrittenFileReadsBackTheSame)
{
    const auto first = parseSxcu(R"({"Version":"14.1.0","Name":"Raw","RequestMethod":"PUT",
      "RequestURL":"https://raw.test/api/file/{filename}","Headers":{"Authorization":""},"Body":"Binary",
      "URL":"https://raw.test/u/{json:id}","ErrorMessage":"{json:message}","TovrelSecrets":["Headers/Authorization"]})");
    ASSERT_TRUE(first.ok) << first.error;
    const auto second = parseSxcu(toSxcuJson(first.config));
    ASSERT_TRUE(second.ok) << second.error;
    const SxcuConfig &a = first.config, &b = second.config;
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.requestMethod, b.requestMethod);
    EXPECT_EQ(a.requestUrl, b.requestUrl);
    EXPECT_EQ(a.headers, b.headers);
    EXPECT_EQ(a.body, b.body);
    EXPECT_EQ(a.url, b.url);
    EXPECT_EQ(a.errorMessage, b.errorMessage);
    EXPECT_EQ(b.secretFields, std::vector<std::string>{"Headers/Authorization"});
}

TEST(CustomUploaderMimeTypes, FollowTheExtensionInAnyCase)
{
    EXPECT_EQ(mimeTypeForFileName("/home/a/b.c/photo.JPG"), "image/jpeg");
    EXPECT_EQ(mimeTypeForFileName("shot.png"), "image/png");
    EXPECT_EQ(mimeTypeForFileName("anim.gif"), "image/gif");
    EXPECT_EQ(mimeTypeForFileName("/tmp/dir.png/noext"), "application/octet-stream");
}

} // namespace
