#include "picturelist/RowReason.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tovrel
{

namespace
{

// The texts with values in them, which a stored reason is matched against.
constexpr std::array Filled = {RowReason::HostFailure, RowReason::MetadataNotRemoved, RowReason::Converted,
                               RowReason::Retrying};

// "%1" ... "%9" in `text`: the literal pieces between them and the numbers in their order.
struct Pattern {
    std::vector<std::string> pieces;
    std::vector<int> numbers;
};

Pattern pattern(const std::string &text)
{
    Pattern p{{std::string()}, {}};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            p.numbers.push_back(text[i + 1] - '0');
            p.pieces.emplace_back();
            ++i;
        } else {
            p.pieces.back() += text[i];
        }
    }
    return p;
}

// The values that fill `text` in to give `reason`, by number; none when it does not fit.
std::optional<std::vector<std::string>> values(const char *text, const std::string &reason)
{
    const Pattern p = pattern(text);
    const std::string &first = p.pieces.front();
    const std::string &last = p.pieces.back();
    if (p.numbers.empty() || reason.size() < first.size() + last.size() || !reason.starts_with(first) ||
        !reason.ends_with(last))
        return std::nullopt;
    const size_t end = reason.size() - last.size();
    std::vector<std::string> found(9);
    size_t at = first.size();
    for (size_t i = 0; i < p.numbers.size(); ++i) {
        const bool lastValue = i + 1 == p.numbers.size();
        const size_t next = lastValue ? end : reason.find(p.pieces[i + 1], at);
        if (next == std::string::npos || next > end)
            return std::nullopt;
        found[size_t(p.numbers[i] - 1)] = reason.substr(at, next - at);
        at = next + p.pieces[i + 1].size();
    }
    found.resize(size_t(*std::max_element(p.numbers.begin(), p.numbers.end())));
    return found;
}

// The program's language's words for one of the texts above; the text itself for any other.
QString lookUp(const char *text)
{
    return QCoreApplication::translate("tovrel::RowReason", text);
}

std::optional<QString> translated(const std::string &part)
{
    const QString whole = lookUp(part.c_str());
    if (whole != QString::fromStdString(part))
        return whole;
    for (const char *text : Filled) {
        if (const auto found = values(text, part)) {
            QString filled = lookUp(text);
            for (const std::string &value : *found)
                filled = filled.arg(QString::fromStdString(value));
            return filled;
        }
    }
    if (const size_t colon = part.find(": "); colon != std::string::npos) {
        const std::string head = part.substr(0, colon);
        const QString shownHead = lookUp(head.c_str());
        if (shownHead != QString::fromStdString(head))
            //: A reason and its detail: "Cant Load picture: not a picture".
            return RowReason::tr("%1: %2").arg(shownHead, QString::fromStdString(part.substr(colon + 2)));
    }
    return std::nullopt;
}

} // namespace

std::string RowReason::stored(const char *text, const std::vector<std::string> &values)
{
    QString filled = QString::fromUtf8(text);
    for (const std::string &value : values)
        filled = filled.arg(QString::fromStdString(value));
    return filled.toStdString();
}

std::string RowReason::shown(const std::string &stored)
{
    if (stored.empty())
        return stored;
    if (const std::optional<QString> whole = translated(stored))
        return whole->toStdString();
    std::string text;
    size_t at = 0;
    for (;;) {
        const size_t next = stored.find("; ", at);
        const std::string part = stored.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const std::optional<QString> shownPart = translated(part);
        text += shownPart ? shownPart->toStdString() : part;
        if (next == std::string::npos)
            return text;
        text += "; ";
        at = next + 2;
    }
}

} // namespace tovrel
