#include "history/HistoryCsv.h"

#include "history/HistoryDatabase.h"

#include <QDateTime>
#include <QSaveFile>

namespace tovrel
{

std::string csvCell(const std::string &text)
{
    std::string cell = text;
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
        cell.insert(cell.begin(), '\'');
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
    const std::string time =
        QDateTime::fromSecsSinceEpoch(a.time, Qt::UTC).toString(Qt::ISODate).toStdString();
    std::string line;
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
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return path + ": " + file.errorString().toStdString();
    const auto write = [&file](const std::string &text) {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    };
    bool ok = write(historyCsvHeader());
    // A page at a time: the whole history is never held at once.
    constexpr int64_t Page = 1000;
    for (int64_t offset = 0; ok; offset += Page) {
        const std::vector<HistoryEntry> page = history.entries(search, offset, Page);
        for (const HistoryEntry &entry : page)
            ok = ok && write(historyCsvLine(entry));
        if (static_cast<int64_t>(page.size()) < Page)
            break;
    }
    if (!ok || !file.commit())
        return path + ": " + file.errorString().toStdString();
    return {};
}

} // namespace tovrel
