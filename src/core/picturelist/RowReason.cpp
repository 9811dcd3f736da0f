#include "picturelist/RowReason.h"

#include "platform/ValuedReasons.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tovrel
{

namespace
{

// The texts with values in them, which a stored reason is matched against: these and the
// readers' and files' texts of ValuedReason.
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

std::string shownReason(const std::string &stored, bool readers);

// A whole text, or one filled in; none when `text` is neither.
std::optional<QString> whole(const std::string &text)
{
    const QString translated = lookUp(text.c_str());
    if (translated != QString::fromStdString(text))
        return translated;
    const auto filledIn = [&text](const auto &sources) -> std::optional<QString> {
        for (const char *source : sources) {
            if (const auto found = values(source, text))
                return QString::fromStdString(
                    ValuedReason::filledIn(lookUp(source).toUtf8().constData(), *found));
        }
        return std::nullopt;
    };
    if (auto filled = filledIn(Filled))
        return filled;
    return filledIn(ValuedReason::All);
}

// "HEAD: detail", each in the program's language; the detail of a text of the program's is
// the readers' refusals ("PNG: Not a PNG file; system decoder: ...").
QString withDetail(const std::string &head, const std::string &detail, bool readers)
{
    const std::optional<QString> shownHead = whole(head);
    //: A reason and its detail: "Cant Load picture: not a picture".
    return QCoreApplication::translate("tovrel::RowReason", "%1: %2")
        .arg(shownHead ? *shownHead : QString::fromStdString(head),
             QString::fromStdString(shownReason(detail, readers || shownHead)));
}

// `readers`: the text is the readers' refusals, where "NAME: refusal" names a reader; elsewhere
// the words before a colon are a host's, and what follows them stays as the host wrote it.
std::string shownReason(const std::string &stored, bool readers)
{
    if (stored.empty())
        return stored;
    if (const std::optional<QString> text = whole(stored))
        return text->toStdString();
    const size_t colon = stored.find(": ");
    if (colon != std::string::npos && whole(stored.substr(0, colon)))
        return withDetail(stored.substr(0, colon), stored.substr(colon + 2), readers).toStdString();
    if (const size_t semicolon = stored.find("; "); semicolon != std::string::npos)
        return shownReason(stored.substr(0, semicolon), readers) + "; " +
               shownReason(stored.substr(semicolon + 2), readers);
    if (readers && colon != std::string::npos)
        return withDetail(stored.substr(0, colon), stored.substr(colon + 2), readers).toStdString();
    return stored;
}

} // namespace

std::string RowReason::stored(const char *text, const std::vector<std::string> &values)
{
    return ValuedReason::filledIn(text, values);
}

std::string RowReason::shown(const std::string &stored)
{
    return shownReason(stored, false);
}

std::string RowReason::shownRefusals(const std::string &refusals)
{
    return shownReason(refusals, true);
}

} // namespace tovrel
