/*
 * Recognizes which configuration fields hold credentials and hides their values in text that may
 * reach the user. It also gives the shared hostcommon::SecretStore the plug-in's own identity
 * strings and the variable that keeps it to its file. secretFieldsOf is the single list of secret
 * fields, so maskSecrets hides exactly the fields it names.
 */
#include "SecretStore.h"

#include <algorithm>
#include <cctype>

namespace customuploader
{

bool isSecretFieldName(const std::string &name)
{
    // The name is lowercased and searched for each piece as a substring: "X-API-Key" becomes
    // "x-api-key", which contains "key".
    std::string n;
    for (char ch : name)
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    static const char *const pieces[] = {"auth",   "key",  "token",  "secret", "password",
                                         "passwd", "pass", "cookie", "session"};
    return std::any_of(std::begin(pieces), std::end(pieces),
                       [&](const char *p) { return n.find(p) != std::string::npos; });
}

std::vector<std::string> secretFieldsOf(const SxcuConfig &config)
{
    // Starts from the fields the configuration lists, then adds name-matched fields in Headers,
    // Parameters, Arguments order, each only once.
    std::vector<std::string> fields = config.secretFields;
    const std::pair<const char *, const NameValueList *> sections[] = {
        {"Headers", &config.headers}, {"Parameters", &config.parameters}, {"Arguments", &config.arguments}};
    for (const auto &[section, list] : sections)
        for (const auto &[name, value] : *list) {
            const std::string field = std::string(section) + "/" + name;
            if (isSecretFieldName(name) && std::find(fields.begin(), fields.end(), field) == fields.end())
                fields.push_back(field);
        }
    return fields;
}

std::string maskSecrets(std::string text, const SxcuConfig &config)
{
    static const std::string mask = "****";
    // Replaces every occurrence from left to right; a value of one or two characters is left in
    // the text.
    const auto hide = [&text](const std::string &secret) {
        if (secret.size() < 3)
            return;
        // The search goes on after the mask, never inside it: a secret of stars would
        // otherwise be found again in its own replacement for ever.
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + mask.size()))
            text.replace(at, secret.size(), mask);
    };
    const std::vector<std::string> fields = secretFieldsOf(config);
    const std::pair<const char *, const NameValueList *> sections[] = {
        {"Headers", &config.headers}, {"Parameters", &config.parameters}, {"Arguments", &config.arguments}};
    for (const auto &[section, list] : sections)
        for (const auto &[name, value] : *list) {
            // Only fields that secretFieldsOf returns are masked, matched by their "Section/Name"
            // string.
            if (std::find(fields.begin(), fields.end(), std::string(section) + "/" + name) == fields.end())
                continue;
            hide(value);
            // The whole value is hidden first, then its last space-separated word: for "Bearer
            // abc123", a reply that echoes only "abc123" is masked as well.
            if (const auto space = value.rfind(' '); space != std::string::npos)
                hide(value.substr(space + 1));
        }
    return text;
}

SecretStore::SecretStore(std::string folder)
    : hostcommon::SecretStore(std::move(folder),
                              {"org.kestrintovrel.CustomUploader", "Kestrin Tovrel custom uploader",
                               "TOVREL_CUSTOMUPLOADER_NO_KEYRING"})
{
}

} // namespace customuploader
