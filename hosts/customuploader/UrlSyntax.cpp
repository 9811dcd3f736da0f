/*
 * Turns a template string into text: calls written as {name:arg|arg} are replaced with values
 * taken from the upload's reply, the file name or their own arguments, and everything else is
 * copied. expandTemplate is the entry point. Text in the older $name:arg$ syntax first goes
 * through migrateLegacySyntax, which rewrites it into the current syntax, and is then expanded the
 * same way. Expander walks the text with one cursor, recursing into each call's arguments so that
 * nested calls are resolved first. The json, xml and regex calls hand their input and path to
 * jsonLookup, xmlLookup and regexLookup.
 */
#include "UrlSyntax.h"
#include "common/base/AsciiText.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <memory>

using namespace Qt::StringLiterals;

namespace customuploader
{
namespace
{

// Strips spaces, tabs, CR and LF from both ends; a string made only of these gives an empty
// string.
std::string trimmed(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Accepts only ASCII digits, with no sign and no spaces; an empty string is not a number here.
bool isAllDigits(const std::string &s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

// Renders the value a path reached as text: strings as they are, booleans as true or false, arrays
// and objects as compact JSON, and numbers through jsonNumberText, whose empty result becomes an
// out-of-range error.
bool jsonValueText(const QJsonValue &v, const std::string &path, std::string &out, std::string &error)
{
    switch (v.type()) {
    case QJsonValue::String:
        out = v.toString().toStdString();
        return true;
    case QJsonValue::Bool:
        out = v.toBool() ? "true" : "false";
        return true;
    case QJsonValue::Double:
        if (const auto text = jsonNumberText(v.toDouble())) {
            out = *text;
            return true;
        }
        error = "the number at JSON path " + path + " is out of range";
        return false;
    case QJsonValue::Array:
        out = QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact).toStdString();
        return true;
    case QJsonValue::Object:
        out = QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact).toStdString();
        return true;
    default:
        out.clear();
        return true;
    }
}

// "data.files[0].url", "$.data.url", "items['a.b']": names, indexes and quoted names.
bool jsonLookup(const std::string &input, const std::string &path, std::string &out, std::string &error)
{
    // Walks the path one step at a time from the document's root. "data.files[0].url" takes the
    // name data, then index 0 of files, then url. A leading $ is skipped, and dots only separate
    // steps. A bracket holding a quoted text is a name, so ['a.b'] looks up the key "a.b" and is
    // not split at its dot.
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(input), &parseError);
    if (parseError.error != QJsonParseError::NoError || doc.isNull()) {
        // The content type is not known here, so only the start of the body decides whether it
        // reads as HTML.
        error = looksLikeHtml(input, {}) ? "the reply is a web page, not JSON" : "the reply is not JSON";
        return false;
    }
    QJsonValue current = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    std::size_t i = 0;
    if (!path.empty() && path[0] == '$')
        i = 1;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        std::string key;
        bool isIndex = false;
        if (path[i] == '[') {
            const auto close = path.find(']', i);
            if (close == std::string::npos) {
                error = "JSON path " + path + " has an unclosed [";
                return false;
            }
            key = path.substr(i + 1, close - i - 1);
            i = close + 1;
            if (key.size() >= 2 && (key.front() == '\'' || key.front() == '"') && key.back() == key.front())
                key = key.substr(1, key.size() - 2);
            else
                isIndex = true;
        } else {
            const auto end = path.find_first_of(".[", i);
            key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? path.size() : end;
        }
        if (isIndex) {
            // Allowing at most nine digits keeps stoll far from overflow, and a bracketed index
            // only applies to an array.
            if (!isAllDigits(key) || key.size() > 9 || !current.isArray()) {
                error = "no value at JSON path " + path;
                return false;
            }
            const QJsonArray array = current.toArray();
            const long long index = std::stoll(key);
            if (index >= array.size()) {
                error = "no value at JSON path " + path;
                return false;
            }
            current = array.at(static_cast<qsizetype>(index));
        } else {
            // A bare numeric name on an array is read as an index, so "files.0" works like
            // "files[0]"; on an object it stays a key.
            if (current.isArray() && isAllDigits(key) && key.size() < 10) {
                const QJsonArray array = current.toArray();
                const long long index = std::stoll(key);
                current = index < array.size() ? array.at(static_cast<qsizetype>(index))
                                               : QJsonValue(QJsonValue::Undefined);
            } else {
                current = current.isObject() ? current.toObject().value(QString::fromStdString(key))
                                             : QJsonValue(QJsonValue::Undefined);
            }
        }
        if (current.isUndefined()) {
            error = "no value at JSON path " + path;
            return false;
        }
    }
    // A path that ends on a JSON null fails here in the same way as a missing key.
    if (current.isNull() || current.isUndefined()) {
        error = "no value at JSON path " + path;
        return false;
    }
    return jsonValueText(current, path, out, error);
}

// An element with its tag name, its attributes, its children in document order, and the character
// data that appears directly inside it.
struct XmlNode {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<std::unique_ptr<XmlNode>> children;
};

// Builds a tree under a nameless document node whose children are the top-level elements.
// Characters go to whichever element is open, so whitespace between child tags also lands in the
// parent's text. A parse error, or input with no element at all, gives nullptr.
std::unique_ptr<XmlNode> parseXml(const std::string &input)
{
    QXmlStreamReader reader(QByteArray::fromStdString(input));
    auto document = std::make_unique<XmlNode>();
    std::vector<XmlNode *> stack{document.get()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // A hostile reply could nest deep enough to exhaust the stack of the recursive walks.
            if (stack.size() > 256)
                return nullptr;
            auto node = std::make_unique<XmlNode>();
            node->name = reader.name().toString();
            node->attributes = reader.attributes();
            XmlNode *raw = node.get();
            stack.back()->children.push_back(std::move(node));
            stack.push_back(raw);
        } else if (reader.isEndElement()) {
            // The document node is never popped, so a stray end tag cannot leave the stack empty.
            if (stack.size() > 1)
                stack.pop_back();
        } else if (reader.isCharacters()) {
            stack.back()->text += reader.text();
        }
    }
    if (reader.hasError() || document->children.empty())
        return nullptr;
    return document;
}

// Searches depth first in document order and returns the first match; the node passed in is not
// itself compared.
const XmlNode *findDescendant(const XmlNode &node, const QString &name)
{
    for (const auto &child : node.children) {
        if (child->name == name)
            return child.get();
        if (const XmlNode *found = findDescendant(*child, name))
            return found;
    }
    return nullptr;
}

// A small XPath subset: "/root/a/b", "//b", "a/b[2]", ".../@attribute", ".../text()".
bool xmlLookup(const std::string &input, const std::string &path, std::string &out, std::string &error)
{
    // "//b" first jumps to the first element b anywhere, and the rest of the path is read from
    // there. Every later step picks among the direct children. "b[2]" picks the second child named
    // b, counted from 1, so "b[0]" matches nothing. "@id" returns that attribute at once, and any
    // steps after it are ignored.
    const auto document = parseXml(input);
    if (!document) {
        error = looksLikeHtml(input, {}) ? "the reply is a web page, not XML"
                                         : "the reply is not XML (or nests too deeply)";
        return false;
    }
    QString p = QString::fromStdString(trimmed(path));
    const XmlNode *current = document.get();
    if (p.startsWith(u"//"_s)) {
        const qsizetype end = p.indexOf(u'/', 2);
        const QString name = p.mid(2, end < 0 ? -1 : end - 2);
        current = findDescendant(*current, name);
        p = end < 0 ? QString() : p.mid(end);
    }
    const QStringList steps = p.split(u'/', Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        if (!current)
            break;
        // The element's text is what is returned anyway, so text() adds no step.
        if (step == u"text()"_s)
            continue;
        if (step.startsWith(u'@')) {
            const QString attribute = step.mid(1);
            if (!current->attributes.hasAttribute(attribute)) {
                error = "no value at XML path " + path;
                return false;
            }
            out = current->attributes.value(attribute).toString().toStdString();
            return true;
        }
        QString name = step;
        qsizetype wanted = 1;
        static const QRegularExpression indexed(u"^(.*)\\[(\\d+)\\]$"_s);
        if (const auto m = indexed.match(step); m.hasMatch()) {
            name = m.captured(1);
            wanted = m.captured(2).toLongLong();
        }
        const XmlNode *next = nullptr;
        qsizetype seen = 0;
        for (const auto &child : current->children)
            if (child->name == name && ++seen == wanted) {
                next = child.get();
                break;
            }
        current = next;
    }
    // An empty path, or one made only of slashes, never leaves the document node, and that node
    // has no text of its own.
    if (!current || current == document.get()) {
        error = "no value at XML path " + path;
        return false;
    }
    out = current->text.trimmed().toStdString();
    return true;
}

// An empty group gives the whole first match. A number picks that group, where 0 is the whole
// match. Any other text must name a named group. "(\d+)-(\d+)" with group 2 on "10-20" gives "20".
bool regexLookup(const std::string &input, const std::string &pattern, const std::string &group,
                 std::string &out, std::string &error)
{
    const QRegularExpression re(QString::fromStdString(pattern));
    if (!re.isValid()) {
        error = "the regular expression " + pattern + " is not valid: " + re.errorString().toStdString();
        return false;
    }
    const QRegularExpressionMatch m = re.match(QString::fromStdString(input));
    if (!m.hasMatch()) {
        error = "the regular expression " + pattern + " found nothing in the reply";
        return false;
    }
    const std::string g = trimmed(group);
    if (g.empty()) {
        out = m.captured(0).toStdString();
        return true;
    }
    if (isAllDigits(g)) {
        // Allowing at most three digits keeps stoi from overflowing.
        const int n = g.size() < 4 ? std::stoi(g) : -1;
        if (n < 0 || n > re.captureCount()) {
            error = "the regular expression " + pattern + " has no group " + g;
            return false;
        }
        out = m.captured(n).toStdString();
        return true;
    }
    if (!re.namedCaptureGroups().contains(QString::fromStdString(g))) {
        error = "the regular expression " + pattern + " has no group " + g;
        return false;
    }
    out = m.captured(QString::fromStdString(g)).toStdString();
    return true;
}

// Empty parts are kept: "a||b" gives a, an empty part and b, and an empty string gives one empty
// part.
std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    for (char ch : s) {
        if (ch == sep) {
            parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    parts.push_back(part);
    return parts;
}

bool isFunction(const std::string &name)
{
    static const char *const names[] = {"json",     "xml",      "regex",  "response", "responseurl",
                                        "header",   "filename", "base64", "random",   "select",
                                        "inputbox", "input",    "prompt", "outputbox"};
    // Compared exactly, so callers lower-case the name first.
    return std::any_of(std::begin(names), std::end(names), [&](const char *n) { return name == n; });
}

// Only the characters that mean something in the current syntax are escaped, so a regular
// expression keeps its own backslashes ("\\d+").
bool isEscapable(char ch)
{
    // Inside Expander::sequence a backslash before any other character is copied together with
    // that character, so "\d" reads as "\d".
    return ch == '{' || ch == '}' || ch == '|' || ch == '\\' || ch == '$';
}

// Literal text of the older syntax, written so the current syntax reads it unchanged.
void appendLiteral(std::string &out, char ch)
{
    // A $ or | is copied as it is: outside a call, the current syntax reads both as plain text.
    if (ch == '{' || ch == '}' || ch == '\\')
        out += '\\';
    out += ch;
}

// An argument of an older call: inside a current call "|" separates and the rest is read too.
std::string escapedArgument(const std::string &argument)
{
    // Escapes all five special characters, so an argument holding "|" or "}" stays a single
    // argument when the current syntax reads it back.
    std::string out;
    for (char ch : argument) {
        if (isEscapable(ch))
            out += '\\';
        out += ch;
    }
    return out;
}

// $regex:N|G$, $regex:N,G$ or $regex:N$: the Nth pattern of RegexList (from 1), group G by
// number or name, or the whole match.
bool appendLegacyRegex(std::string &out, const std::string &token, const std::vector<std::string> &args,
                       const std::vector<std::string> &regexList, std::string &error)
{
    // args were already split at "|", so a lone argument may still hold the "N,G" form, which is
    // split at its first comma. With RegexList {"x", "id=(\w+)"}, the token regex:2|1 becomes
    // {regex:id=(\\w+)|1}. Up to five digits are accepted, which keeps stol from overflowing.
    std::string index = args.empty() ? std::string() : args[0];
    std::string group = args.size() > 1 ? args[1] : std::string();
    if (args.size() == 1) {
        if (const auto comma = index.find(','); comma != std::string::npos) {
            group = index.substr(comma + 1);
            index.resize(comma);
        }
    }
    index = trimmed(index);
    group = trimmed(group);
    const long n = isAllDigits(index) && index.size() < 6 ? std::stol(index) : 0;
    if (n < 1 || static_cast<std::size_t>(n) > regexList.size()) {
        error = "$" + token + "$ names no entry of RegexList";
        return false;
    }
    out += "{regex:" + escapedArgument(regexList[static_cast<std::size_t>(n - 1)]);
    if (!group.empty())
        out += '|' + escapedArgument(group);
    out += '}';
    return true;
}

// Expands text in the current syntax. It keeps references to the text and the context, so both
// must outlive it. pos_ is the single cursor shared by every level of recursion.
class Expander
{
public:
    Expander(const std::string &text, const TemplateContext &context) : text_(text), context_(context) {}

    TemplateResult run()
    {
        TemplateResult result;
        result.ok = sequence(result.value, false);
        // On failure the partial output is dropped, so a caller never sees text that was only half
        // expanded.
        if (!result.ok) {
            result.value.clear();
            result.error = error_;
        }
        return result;
    }

private:
    // Every call's result passes here, so no nesting or repetition of large values can
    // grow a text without bound.
    bool append(std::string &out, const std::string &value)
    {
        if (out.size() + value.size() > kMaxExpansionBytes) {
            error_ = tooLargeText();
            return false;
        }
        out += value;
        return true;
    }

    static std::string tooLargeText()
    {
        return "the text grows beyond " + std::to_string(kMaxExpansionBytes / (1024 * 1024)) +
               " MiB when expanded; nest fewer {base64} and {response} calls";
    }

    // Inside arguments it stops on an unescaped "|" or "}" and leaves pos_ on it, so
    // callExpression can tell whether another argument follows. At the top level both characters
    // are plain text.
    bool sequence(std::string &out, bool inArguments)
    {
        while (pos_ < text_.size()) {
            const char ch = text_[pos_];
            if (ch == '\\' && pos_ + 1 < text_.size() && isEscapable(text_[pos_ + 1])) {
                out += text_[pos_ + 1];
                pos_ += 2;
                continue;
            }
            if (ch == '{') {
                ++pos_;
                if (!callExpression(out))
                    return false;
                continue;
            }
            if (inArguments && (ch == '|' || ch == '}'))
                return true;
            out += ch;
            ++pos_;
        }
        if (inArguments) {
            error_ = "a { is not closed";
            return false;
        }
        return true;
    }

    bool callExpression(std::string &out)
    {
        // depth_ counts the calls that are open at once. Failing past 32 bounds the recursion,
        // because every argument can open a new call.
        if (++depth_ > 32) {
            error_ = "calls are nested too deeply";
            return false;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        const std::string name = tovrel::asciiLower(text_.substr(start, pos_ - start));
        std::vector<std::string> args;
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            for (;;) {
                std::string arg;
                if (!sequence(arg, true))
                    return false;
                args.push_back(std::move(arg));
                // sequence returned true, so pos_ is on "|" or "}" and this read stays inside the
                // text.
                if (text_[pos_] == '|') {
                    ++pos_;
                    continue;
                }
                break;
            }
        } else if (pos_ >= text_.size() || text_[pos_] != '}') {
            error_ = pos_ >= text_.size() ? "a { is not closed" : "{" + name + " is not followed by : or }";
            return false;
        }
        ++pos_; // the closing brace
        --depth_;
        // isFunction knows "input" only so that the older syntax can be migrated; the current
        // syntax spells that call inputbox.
        if (!isFunction(name) || name == "input") {
            error_ = "unknown function {" + name + "}";
            return false;
        }
        // depth_ has already been lowered, so 0 means this is an outermost call. Only its result
        // is percent-encoded. Nested results go raw into their caller's arguments, and literal
        // text around calls is never encoded.
        if (depth_ > 0 || !context_.urlEncode)
            return call(name, args, out);
        std::string value;
        if (!call(name, args, value))
            return false;
        return append(out, encoded(value));
    }

    static std::string encoded(const std::string &value)
    {
        // Encodes the UTF-8 bytes and keeps only the unreserved characters, so "a b&c" becomes
        // "a%20b%26c".
        return QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
    }

    bool needReply(const std::string &name)
    {
        // reply is null while the request is being built, so every call that reads the reply fails
        // there.
        if (context_.reply)
            return true;
        error_ = "{" + name + "} reads the reply and cannot be used in the request";
        return false;
    }

    bool inputAndPath(const std::string &name, const std::vector<std::string> &args, std::string &input,
                      std::string &path)
    {
        // With two arguments the first is the text to search, often the result of a nested call,
        // and the second is the path. With one argument the reply body is searched.
        if (args.empty() || args.size() > 2) {
            error_ = "{" + name + "} needs a path";
            return false;
        }
        if (args.size() == 2) {
            input = args[0];
            path = args[1];
            return true;
        }
        if (!needReply(name))
            return false;
        input = context_.reply->body;
        path = args[0];
        return true;
    }

    bool call(const std::string &name, const std::vector<std::string> &args, std::string &out)
    {
        std::string value;
        if (name == "response") {
            if (!needReply(name))
                return false;
            value = context_.reply->body;
        } else if (name == "responseurl") {
            if (!needReply(name))
                return false;
            value = context_.reply->url;
        } else if (name == "header") {
            if (!needReply(name))
                return false;
            const std::string wanted = tovrel::asciiLower(trimmed(args.empty() ? std::string() : args[0]));
            bool found = false;
            // Header names are compared without regard to case, and the loop does not stop at a
            // match, so the last matching header wins.
            for (const auto &[key, v] : context_.reply->headers)
                if (tovrel::asciiLower(key) == wanted) {
                    value = v;
                    found = true;
                }
            if (!found) {
                error_ = "the reply has no header " + (args.empty() ? std::string() : args[0]);
                return false;
            }
        } else if (name == "json" || name == "xml") {
            std::string input, path;
            if (!inputAndPath(name, args, input, path))
                return false;
            // The content type is only checked when the reply itself is searched; text given as an
            // argument is judged by the lookup alone.
            if (context_.reply && args.size() == 1 && looksLikeHtml(input, context_.reply->contentType)) {
                error_ = "the reply is a web page, not " + std::string(name == "json" ? "JSON" : "XML");
                return false;
            }
            if (!(name == "json" ? jsonLookup(input, path, value, error_)
                                 : xmlLookup(input, path, value, error_)))
                return false;
        } else if (name == "regex") {
            if (!regex(args, value))
                return false;
        } else if (name == "filename") {
            value = context_.fileName;
        } else if (name == "base64") {
            const std::string text = args.empty() ? std::string() : args[0];
            // Base64 is 4/3 of its input: refuse before the encoder allocates.
            if (text.size() / 3 * 4 > kMaxExpansionBytes) {
                error_ = tooLargeText();
                return false;
            }
            value = QByteArray::fromStdString(text).toBase64().toStdString();
        } else if (name == "random") {
            if (!args.empty()) {
                // pick gets the number of options and returns an index, which is clamped to the
                // last option. Without pick, the first option is used.
                const std::size_t n = context_.pick ? context_.pick(args.size()) : 0;
                value = args[std::min(n, args.size() - 1)];
            }
        } else if (name == "select") {
            // Nobody can choose during an upload: the first option stands.
            if (!args.empty())
                value = args[0];
        } else if (name == "inputbox" || name == "input" || name == "prompt") {
            if (args.size() < 2) {
                error_ = "{" + name +
                         "} asks a person for a value during the upload and has no default; write the value "
                         "into the file instead";
                return false;
            }
            // The second argument is the default value, and it is used as is.
            value = args[1];
        } else if (name == "outputbox") {
            // Shows text to a person; nothing is shown during an upload and it adds nothing.
        }
        // outputbox leaves value empty, so it appends nothing.
        return append(out, value);
    }

    bool regex(const std::vector<std::string> &args, std::string &value)
    {
        if (args.empty() || args.size() > 3) {
            error_ = "{regex} needs a pattern";
            return false;
        }
        // Three arguments are text, pattern and group. One or two are a pattern, with an optional
        // group, searched in the reply, so a two-argument call is never text plus pattern.
        if (args.size() == 3)
            return regexLookup(args[0], args[1], args[2], value, error_);
        if (!needReply("regex"))
            return false;
        return regexLookup(context_.reply->body, args[0], args.size() > 1 ? args[1] : std::string(), value,
                           error_);
    }

    const std::string &text_;
    const TemplateContext &context_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::string error_;
};

} // namespace

bool looksLikeHtml(const std::string &body, const std::string &contentType)
{
    // The content type is searched case-insensitively for text/html, so "text/html; charset=utf-8"
    // matches.
    if (tovrel::asciiLower(contentType).find("text/html") != std::string::npos)
        return true;
    // Only the first 256 bytes are looked at; rfind with position 0 checks whether the lower-cased
    // start begins with the marker.
    const std::string start = tovrel::asciiLower(trimmed(body.substr(0, 256)));
    return start.rfind("<!doctype html", 0) == 0 || start.rfind("<html", 0) == 0;
}

TemplateResult expandTemplate(const std::string &text, const TemplateContext &context, UrlSyntaxKind syntax)
{
    if (syntax == UrlSyntaxKind::Legacy) {
        // A static empty list, so the reference passed on stays valid when the context has no
        // RegexList.
        static const std::vector<std::string> noRegexList;
        const TemplateResult migrated =
            migrateLegacySyntax(text, context.regexList ? *context.regexList : noRegexList);
        if (!migrated.ok)
            return migrated;
        return Expander(migrated.value, context).run();
    }
    return Expander(text, context).run();
}

// Scans once from left to right. "$json:data.url$" becomes "{json:data.url}" and "$filename$"
// becomes "{filename}". A $ whose token names no function is copied as plain text, and the scan
// goes on at the next character. In "price $5 or $json:a$" the first $ stays literal, and the $
// before json then opens a token.
TemplateResult migrateLegacySyntax(const std::string &text, const std::vector<std::string> &regexList)
{
    TemplateResult result;
    std::string &out = result.value;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (ch == '\\' && pos + 1 < text.size() && (text[pos + 1] == '$' || text[pos + 1] == '\\')) {
            appendLiteral(out, text[pos + 1]);
            pos += 2;
            continue;
        }
        if (ch == '$') {
            const auto close = text.find('$', pos + 1);
            if (close != std::string::npos) {
                const std::string token = text.substr(pos + 1, close - pos - 1);
                const auto colon = token.find(':');
                const std::string name = tovrel::asciiLower(token.substr(0, colon));
                if (isFunction(name)) {
                    const std::vector<std::string> args = colon == std::string::npos
                                                              ? std::vector<std::string>{}
                                                              : split(token.substr(colon + 1), '|');
                    if (name == "regex") {
                        // A RegexList entry that does not exist ends the migration with an empty
                        // value and ok left false.
                        if (!appendLegacyRegex(out, token, args, regexList, result.error)) {
                            out.clear();
                            return result;
                        }
                    } else {
                        // The older syntax's input box was called "input".
                        out += '{' + (name == "input" ? std::string("inputbox") : name);
                        if (colon != std::string::npos) {
                            out += ':';
                            for (std::size_t i = 0; i < args.size(); ++i)
                                out += (i ? "|" : "") + escapedArgument(args[i]);
                        }
                        out += '}';
                    }
                    pos = close + 1;
                    continue;
                }
            }
        }
        appendLiteral(out, ch);
        ++pos;
    }
    result.ok = true;
    return result;
}

} // namespace customuploader
