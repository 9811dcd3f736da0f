#include "SxcuConfig.h"

#include <gtest/gtest.h>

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
        RefusalCase{"version equal", R"({"Version":"12.3.1","RequestURL":"https://x.test","Body":"Binary"})",
                    "12.3.1"},
        RefusalCase{"version older", R"({"Version":"11.4","RequestURL":"https://x.test","Body":"Binary"})",
                    "11.4"},
        RefusalCase{"version older, longer",
                    R"({"Version":"12.3.0.9","RequestURL":"https://x.test","Body":"Binary"})",
                    "older layout"},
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
    // As text "12.10" sorts before "12.3.1"; as a version it is newer and must load.
    const auto result = parseSxcu(R"({"Version":"12.10","RequestURL":"https://x.test","Body":"Binary"})");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_LT(compareVersions("12.3.1", "12.10"), 0);
    EXPECT_EQ(compareVersions("12.3", "12.3.0"), 0);
    EXPECT_GT(compareVersions("13", "12.99.99"), 0);
}

TEST(CustomUploaderSxcuImport, OlderFilesWithoutVersionKeepTheirDollarSyntaxAndLayout)
{
    const auto result =
        parseSxcu(R"json({"Name":"Old","RequestType":"POST","RequestURL":"https://old.test/up",
      "FileFormName":"file","RegexList":["(https://\\S+)"],"URL":"$regex:1|1$"})json");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.config.body, BodyKind::MultipartFormData);
    EXPECT_EQ(result.config.syntax, UrlSyntaxKind::Legacy);
    EXPECT_EQ(result.config.regexList, std::vector<std::string>{"(https://\\S+)"});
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
    // In a file written in the older syntax the address must be in that syntax too.
    result = parseSxcu(
        R"({"RequestURL":"https://x.test/$random:a|b$","Body":"Binary","ResponseType":"LocationHeader"})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.config.syntax, UrlSyntaxKind::Legacy);
    EXPECT_EQ(result.config.url, "$header:Location$");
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
