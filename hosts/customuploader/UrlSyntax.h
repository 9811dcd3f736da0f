#pragma once

#include "SxcuConfig.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace customuploader
{

// What the host answered: the body, the address it came from after redirects, and the
// headers of the final response.
struct HttpReply {
    long status = 0;
    std::string body;
    std::string url;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct TemplateContext {
    const HttpReply *reply = nullptr; // null while the request is built: reply functions are refused
    std::string fileName;             // the picture's file name without folder
    const std::vector<std::string> *regexList = nullptr; // for $regex:N$ of the older syntax
    // Picks an index in [0, count) for {random}; std::rand-free so tests can fix it.
    std::function<std::size_t(std::size_t count)> pick;
    // For RequestURL: what each call gives is percent-encoded, so "{filename}" with a
    // space or a "?" stays one path segment. Literal text is left as written.
    bool urlEncode = false;
};

struct TemplateResult {
    bool ok = false;
    std::string value;
    std::string error; // short and free of the reply's bulk, for the user
};

// No expansion grows beyond this: {base64:...} and {response} nest and repeat, and the
// reply itself may be this large.
constexpr std::size_t kMaxExpansionBytes = 16 * 1024 * 1024;

// Expands a template of the current syntax:
//   {json:path} {json:input|path} {regex:pattern|group} {regex:input|pattern|group}
//   {xml:path} {response} {responseurl} {header:Name} {filename} {base64:text}
//   {random:a|b} {select:a|b} {inputbox:title|default} {prompt:title|default}
//   {outputbox:text}, nested calls, and "\" before {, }, |, \ or $ to take it literally.
// Text of the older syntax (`syntax` Legacy) is migrated first, as on load. Functions that
// would need a person take their default or fail; they never wait.
TemplateResult expandTemplate(const std::string &text, const TemplateContext &context,
                              UrlSyntaxKind syntax = UrlSyntaxKind::Current);

// Rewrites text of the older syntax in the current one, as descriptions of that syntax are
// migrated on load: $json:a.b$ becomes {json:a.b}; $regex:N|G$ and $regex:N,G$ (N counts
// RegexList from 1, G a group number or name) become {regex:pattern|G}; "\$" and "\\" are
// the characters themselves; "$" that starts no call and every other character stay
// literal, escaped where the current syntax would read them ({, }, \). Fails only when
// a $regex$ call names no entry of `regexList`.
TemplateResult migrateLegacySyntax(const std::string &text, const std::vector<std::string> &regexList);

// True when the text looks like an HTML page rather than a data reply.
bool looksLikeHtml(const std::string &body, const std::string &contentType);

} // namespace customuploader
