#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace customuploader
{

// Name/value pairs in file order; the same name may appear twice (repeated form fields).
using NameValueList = std::vector<std::pair<std::string, std::string>>;

enum class BodyKind { MultipartFormData, Binary };

// Which template syntax a text is written in: "{json:a.b}" or the older "$json:a.b$".
enum class UrlSyntaxKind { Current, Legacy };

// Descriptions of this version or older are written in the older syntax.
inline constexpr const char *kLastLegacySyntaxVersion = "13.7.1";

// One custom-uploader description, read from a .sxcu file. Strings are UTF-8.
struct SxcuConfig {
    std::string name;
    std::string version;
    std::string requestMethod = "POST";
    std::string requestUrl;
    NameValueList parameters;
    NameValueList headers;
    BodyKind body = BodyKind::MultipartFormData;
    NameValueList arguments;
    std::string fileFormName;
    std::string url;
    std::string thumbnailUrl;
    std::string deletionUrl;
    std::string errorMessage;
    std::vector<std::string> regexList;
    // The syntax the file was written in. The fields above always hold the current syntax:
    // text of the older one is migrated when the file is read.
    UrlSyntaxKind syntax = UrlSyntaxKind::Current;
    // Fields whose values are kept outside the file (keyring or private file), as
    // "Headers/Authorization", "Parameters/key" or "Arguments/token"; their values here
    // are empty in a stored configuration.
    std::vector<std::string> secretFields;
};

struct SxcuParseResult {
    bool ok = false;
    SxcuConfig config;
    std::string error; // why the file was refused, for the user
};

// Reads a .sxcu file's text. Refuses invalid JSON, request bodies that cannot carry a file,
// descriptions of other kinds of uploader, header names that could not be sent (empty, with
// ':', blanks or control characters) and numbers out of range. Files of version 13.7.1 or
// older, and files without a version whose calls are all of the older kind, are migrated
// to the current syntax.
SxcuParseResult parseSxcu(const std::string &jsonText);

// Writes the description back as .sxcu JSON in the current syntax and field names, with a
// Version that reads as the current syntax.
std::string toSxcuJson(const SxcuConfig &config);

// Where a description sends pictures, for people to compare: RequestURL's scheme, host and
// port as written, without any user name or password.
std::string requestTarget(const SxcuConfig &config);

// A JSON number as text: whole numbers without a fraction, others in their shortest form;
// nothing beyond +-2^53, where a double stops holding every whole number.
std::optional<std::string> jsonNumberText(double value);

// Compares dotted version numbers field by field as numbers ("12.10" > "12.3.1");
// missing fields count as 0. Returns <0, 0 or >0.
int compareVersions(const std::string &a, const std::string &b);

// The MIME type for a file name's extension; "application/octet-stream" when unknown.
std::string mimeTypeForFileName(const std::string &fileName);

} // namespace customuploader
