// The custom uploader's readers: a .sxcu description of any bytes is taken or refused with
// a reason, and one it takes survives writing out and reading back; link templates of
// either syntax expand over any reply without crashing or waiting for a person.
//
// Input: first byte even: the rest is a .sxcu file. Odd: its bits choose the syntax and
// the context, and the rest is split at NUL bytes into a template, a file name, two regular
// expressions and the reply body (which may hold NULs itself).

#include "FuzzSupport.h"
#include "SxcuConfig.h"
#include "UrlSyntax.h"

#include <algorithm>
#include <string_view>

using namespace customuploader;

namespace
{

void checkDescription(const std::string &text)
{
    const SxcuParseResult first = parseSxcu(text);
    if (!first.ok) {
        FUZZ_CHECK(!first.error.empty());
        return;
    }
    const SxcuParseResult again = parseSxcu(toSxcuJson(first.config));
    FUZZ_CHECK(again.ok);
    const SxcuConfig &a = first.config, &b = again.config;
    FUZZ_CHECK(a.name == b.name);
    FUZZ_CHECK(a.requestMethod == b.requestMethod);
    FUZZ_CHECK(a.requestUrl == b.requestUrl);
    FUZZ_CHECK(a.parameters == b.parameters);
    FUZZ_CHECK(a.headers == b.headers);
    FUZZ_CHECK(a.body == b.body);
    FUZZ_CHECK(a.arguments == b.arguments);
    FUZZ_CHECK(a.fileFormName == b.fileFormName);
    FUZZ_CHECK(a.url == b.url);
    FUZZ_CHECK(a.thumbnailUrl == b.thumbnailUrl);
    FUZZ_CHECK(a.deletionUrl == b.deletionUrl);
    FUZZ_CHECK(a.errorMessage == b.errorMessage);
    FUZZ_CHECK(a.regexList == b.regexList);
}

// The text up to the next NUL (or the end), which is consumed with it.
std::string nextField(std::string_view &in)
{
    const size_t end = std::min(in.find('\0'), in.size());
    std::string field(in.substr(0, end));
    in.remove_prefix(std::min(end + 1, in.size()));
    return field;
}

void expandOverReply(uint8_t choices, std::string_view in)
{
    static const char *const contentTypes[] = {"application/json", "text/xml", "text/html; charset=utf-8",
                                               "text/plain"};
    const UrlSyntaxKind syntax = (choices & 2) ? UrlSyntaxKind::Legacy : UrlSyntaxKind::Current;
    const bool urlEncode = choices & 4;
    const bool withReply = !(choices & 8);
    const std::string contentType = contentTypes[(choices >> 4) & 3];
    const std::string templ = nextField(in);
    const std::string fileName = nextField(in);
    std::vector<std::string> regexList{nextField(in)};
    regexList.push_back(nextField(in));

    HttpReply reply;
    reply.status = 200;
    reply.body = std::string(in);
    reply.url = "https://host.test/up?id=1";
    reply.contentType = contentType;
    reply.headers = {{"Content-Type", contentType}, {"Location", "https://host.test/p/1"}};

    TemplateContext context;
    context.reply = withReply ? &reply : nullptr;
    context.fileName = fileName;
    context.regexList = &regexList;
    context.pick = [](std::size_t count) { return count - 1; };
    context.urlEncode = urlEncode;

    const TemplateResult r = expandTemplate(templ, context, syntax);
    if (!r.ok)
        FUZZ_CHECK(!r.error.empty());
    (void)looksLikeHtml(reply.body, contentType);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] & 1) == 0) {
        checkDescription(std::string(reinterpret_cast<const char *>(data + 1), size - 1));
        return 0;
    }
    expandOverReply(data[0], std::string_view(reinterpret_cast<const char *>(data + 1), size - 1));
    return 0;
}
