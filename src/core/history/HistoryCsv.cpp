/*
 * Turns upload history entries into CSV text and writes the entries a search finds to a file. Each
 * line is built cell by cell through csvCell. The export feeds lines page by page into an atomic
 * replacement of the target file.
 */
#include "history/HistoryCsv.h"

#include "history/HistoryDatabase.h"

#include "common/base/AtomicFile.h"

#include <QDateTime>

namespace tovrel
{

std::string csvCell(const std::string &text)
{
    std::string cell = text;
    // The formula guard runs before quoting, so the added apostrophe ends up inside any quotes:
    // "-5" becomes "'-5".
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
        cell.insert(cell.begin(), '\'');
    // Only a cell holding a comma, quote or line break is quoted, e.g. a"b becomes "a""b".
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char ch : cell) {
        quoted += ch;
        if (ch == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string historyCsvHeader()
{
    return "Time,File,Size sent,Host,State,Link,Thumbnail,Deletion address,Reason\r\n";
}

std::string historyCsvLine(const HistoryEntry &entry)
{
    const UploadAttempt &a = entry.attempt;
    // A time of 0 gives 1970-01-01T00:00:00Z.
    const std::string time =
        QDateTime::fromSecsSinceEpoch(a.time, Qt::UTC).toString(Qt::ISODate).toStdString();
    std::string line;
    // The cells follow the header's column order.
    for (const std::string &cell : {time, a.fileName, std::to_string(a.bytesSent), a.host,
                                    rowStateText(a.state), a.link, a.thumbnail, a.deletion, a.reason}) {
        if (!line.empty())
            line += ',';
        line += csvCell(cell);
    }
    return line + "\r\n";
}

std::string exportHistoryCsv(const HistoryDatabase &history, const std::string &search,
                             const std::string &path)
{
    const auto produce = [&](const AtomicFileWrite &write) {
        if (!write(historyCsvHeader()))
            return false;
        // A page at a time, one write each: the whole history is never held at once.
        constexpr int64_t Page = 1000;
        for (int64_t offset = 0;; offset += Page) {
            const std::vector<HistoryEntry> page = history.entries(search, offset, Page);
            std::string lines;
            for (const HistoryEntry &entry : page)
                lines += historyCsvLine(entry);
            if (!write(lines))
                return false;
            // A short page marks the end. A history of exactly 2000 entries takes one more read,
            // which returns an empty page and writes an empty string.
            if (static_cast<int64_t>(page.size()) < Page)
                return true;
        }
    };
    // A failure reason is prefixed with the path; an empty string means the file was written.
    if (const auto failure = replaceFileAtomically(path, produce))
        return path + ": " + *failure;
    return {};
}

} // namespace tovrel
