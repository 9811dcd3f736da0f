/*
 * Imports a custom uploader's tab-separated log into the history once. readTsvHistory checks that
 * the file is regular and within MaxTsvHistoryBytes, reads it whole and turns each six-field line
 * into a Done attempt, counting any other line as unread. importTsvHistoryOnce writes the attempts
 * together with the imported flag through recordAllOnce and returns a message for the user, or an
 * empty one when there is nothing to say.
 */
#include "history/HistoryTsvImport.h"

#include "history/HistoryDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace tovrel
{

namespace
{

std::vector<std::string> fields(const QByteArray &line)
{
    std::vector<std::string> result;
    // Empty fields are kept: "a\t\tb" gives three fields.
    for (const QByteArray &field : line.split('\t'))
        result.push_back(field.toStdString());
    return result;
}

} // namespace

TsvHistory readTsvHistory(const std::string &path)
{
    TsvHistory history;
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile()) {
        history.error = path + ": Not a regular file";
        return history;
    }
    if (static_cast<uint64_t>(info.size()) > MaxTsvHistoryBytes) {
        history.error = path + ": File too large";
        return history;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        history.error = path + ": " + file.errorString().toStdString();
        return history;
    }
    // The read is capped as well, so a file that grew after the size check is read only up to the
    // limit.
    const QByteArray text = file.read(static_cast<qint64>(MaxTsvHistoryBytes));
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const std::vector<std::string> f = fields(line);
        // The fields, in order: time, file, link, thumbnail, deletion address and uploader name; a
        // line with any other count is unread.
        if (f.size() != 6) {
            ++history.unreadLines;
            continue;
        }
        UploadAttempt a;
        const QDateTime time = QDateTime::fromString(QString::fromStdString(f[0]), Qt::ISODate);
        // A time that is not in ISO 8601 form is stored as 0.
        a.time = time.isValid() ? time.toSecsSinceEpoch() : 0;
        a.fileName = f[1];
        // A name "X" gives "Custom uploader (X)".
        a.host = f[5].empty() ? "Custom uploader" : "Custom uploader (" + f[5] + ")";
        a.state = RowState::Done; // the plug-in wrote a line only for a picture it sent
        a.link = f[2];
        a.thumbnail = f[3];
        a.deletion = f[4];
        history.attempts.push_back(std::move(a));
    }
    return history;
}

std::string importTsvHistoryOnce(HistoryDatabase &history, const std::string &path)
{
    // Any stored flag value counts as already imported; a closed history or a missing file is
    // skipped without a message.
    if (!history.isOpen() || history.meta(TsvHistoryImportedKey) ||
        !QFileInfo::exists(QString::fromStdString(path)))
        return {};
    const TsvHistory tsv = readTsvHistory(path);
    if (!tsv.error.empty())
        return "The custom uploader's history was not imported: " + tsv.error;
    // The flag's value records the path and the UTC time of the import.
    const std::string stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    if (const Outcome added = history.recordAllOnce(TsvHistoryImportedKey, path + " " + stamp, tsv.attempts);
        !added)
        return "The custom uploader's history was not imported: " + added.error();
    if (tsv.unreadLines > 0)
        return "The custom uploader's history " + path + " was imported; " + std::to_string(tsv.unreadLines) +
               " line(s) in it could not be read and were left out.";
    return {};
}

} // namespace tovrel
