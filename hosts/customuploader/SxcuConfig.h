#pragma once

#include <string>
#include <utility>
#include <vector>

namespace customuploader
{

// Name/value pairs in file order; the same name may appear twice (repeated form fields).
using NameValueList = std::vector<std::pair<std::string, std::string>>;

enum class BodyKind { MultipartFormData, Binary };

// Which template syntax the address fields use: "{json:a.b}" or the older "$json:a.b$".
enum class UrlSyntaxKind { Current, Legacy };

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

// Reads a .sxcu file's text. Refuses invalid JSON, files of version 12.3.1 or older,
// request bodies that cannot carry a file, and descriptions of other kinds of uploader.
SxcuParseResult parseSxcu(const std::string &jsonText);

// Writes the description back as .sxcu JSON in the current syntax's field names.
std::string toSxcuJson(const SxcuConfig &config);

// Compares dotted version numbers field by field as numbers ("12.10" > "12.3.1");
// missing fields count as 0. Returns <0, 0 or >0.
int compareVersions(const std::string &a, const std::string &b);

// The MIME type for a file name's extension; "application/octet-stream" when unknown.
std::string mimeTypeForFileName(const std::string &fileName);

} // namespace customuploader
