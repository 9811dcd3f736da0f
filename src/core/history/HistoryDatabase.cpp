#include "history/HistoryDatabase.h"

#include "platform/ValuedReasons.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tovrel
{

using namespace Qt::StringLiterals;

namespace
{

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

constexpr const char *NotKept =
    QT_TRANSLATE_NOOP("tovrel::HistoryDatabase", "The upload history is not kept: %1");

// A notice in the program's language, `values` put in for %1, %2 ...
std::string noticeText(const char *source, const std::vector<std::string> &values)
{
    return ValuedReason::filledIn(
        QCoreApplication::translate("tovrel::HistoryDatabase", source).toUtf8().constData(), values);
}

std::string cut(std::string text)
{
    if (text.size() <= HistoryDatabase::MaxTextBytes)
        return text;
    size_t end = HistoryDatabase::MaxTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end; // not inside a UTF-8 sequence
    text.resize(end);
    return text;
}

QString folded(const std::string &text)
{
    return qs(text).toCaseFolded();
}

RowState stateFromText(const QString &text)
{
    for (RowState state : {RowState::Ready, RowState::Uploading, RowState::Done, RowState::Failed}) {
        if (text == qs(rowStateText(state)))
            return state;
    }
    return RowState::Failed;
}

// SQLite's own codes for a file that is no database, or a damaged one: only these make the
// file be put aside. A busy or locked database, a full disk or a missing permission do not.
bool isDamage(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

struct Step {
    bool ok = true;
    bool damaged = false;
    std::string reason;
    // Another program had the file locked, or was making the history in it, while this one
    // opened it: opening is tried again.
    bool contended = false;
};

Outcome outcomeOf(const Step &step)
{
    return step.ok ? Outcome(Done{}) : Outcome::failure(step.reason);
}

Step failed(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return {false, isDamage(error), error.text().toStdString(), code == 5 /* SQLITE_BUSY */ || code == 6};
}

Step exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return failed(query.lastError());
    return {};
}

// The first value a statement gives; the statement is finished before a transaction ends.
Step value(QSqlDatabase &db, const QString &sql, QVariant &result)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return failed(query.lastError());
    result = query.next() ? query.value(0) : QVariant();
    return {};
}

// The file is the user's alone: deletion addresses let anyone delete the pictures. A new
// file is made so; SQLite gives its journal files the database file's mode. A link is never
// followed (a dangling one would create its target wherever it points), and a file that is
// not a plain file is refused.
//
// SQLite's locks are the process's, and closing any descriptor of a locked file drops them
// all: another connection of this process may have the file open, so an existing file is
// only looked at, never opened and closed here.
Step openPrivateFile(const std::string &path)
{
    QDir().mkpath(QFileInfo(qs(path)).absolutePath());
    struct stat st {
    };
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return {false, false, "cannot open " + path + ": " + std::strerror(errno)};
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            return {};
        }
        if (errno != EEXIST) // made by another program in the meantime: looked at below
            return {false, false, "cannot open " + path + ": " + std::strerror(errno)};
        if (::lstat(path.c_str(), &st) != 0)
            return {false, false, "cannot open " + path + ": " + std::strerror(errno)};
    }
    if (S_ISLNK(st.st_mode))
        return {false, false, path + " is a symbolic link; it is left as it is"};
    if (!S_ISREG(st.st_mode))
        return {false, false, path + " is not a plain file; it is left as it is"};
    return {};
}

// Once the file has shown itself to be this program's history, it and its journal files are
// made the user's alone: a file of something else, or of a newer program, keeps its mode.
// SQLite holds them open and locked by now, so they are changed by name (see above).
void makePrivate(const std::string &path)
{
    for (const std::string &file : {path, path + "-wal", path + "-shm"}) {
        struct stat st {
        };
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077))
            ::fchmodat(AT_FDCWD, file.c_str(), 0600, AT_SYMLINK_NOFOLLOW);
    }
}

const QString Schema[] = {
    u"CREATE TABLE attempts (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, file TEXT NOT NULL, "
    "size INTEGER NOT NULL, host TEXT NOT NULL, state TEXT NOT NULL, link TEXT NOT NULL, "
    "reason TEXT NOT NULL, thumbnail TEXT NOT NULL, deletion TEXT NOT NULL, search TEXT NOT NULL)"_s,
    // Newest first is read along this index; SQLite appends the id to each key.
    u"CREATE INDEX attempts_by_time ON attempts (time)"_s,
    u"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"_s,
    u"PRAGMA user_version = 1"_s,
};

Step readVersion(QSqlDatabase &db, int &version)
{
    QVariant v;
    Step s = value(db, u"PRAGMA user_version"_s, v);
    version = v.toInt();
    return s;
}

Step createSchema(QSqlDatabase &db)
{
    // Another process (tovrel-cli beside the window) may be creating it at the same moment.
    if (Step s = exec(db, u"BEGIN IMMEDIATE"_s); !s.ok)
        return s;
    int version = 0;
    Step s = readVersion(db, version);
    for (const QString &sql : Schema) {
        if (!s.ok || version != 0)
            break;
        s = exec(db, sql);
    }
    if (!s.ok) {
        exec(db, u"ROLLBACK"_s);
        return s;
    }
    return exec(db, u"COMMIT"_s);
}

// The columns this program writes, in order: a file of version 1 laid out otherwise is some
// other program's, and recording into it would fail on every attempt. A file of version 0
// must be empty: the schema is made in it.
Step checkLayout(QSqlDatabase &db, const std::string &path, int version)
{
    const Step foreign = {false, false,
                          path + " holds tables this program does not know (not its upload history); it is "
                                 "left as it is"};
    if (version == 0) {
        QVariant tables;
        if (Step s = value(db, u"SELECT count(*) FROM sqlite_master"_s, tables); !s.ok)
            return s;
        if (tables.toInt() == 0)
            return {};
        // Tables where the version said none: another program may have made the history since.
        int now = 0;
        if (readVersion(db, now).ok && now != 0)
            return {false, false, path + " was being made by another program", true};
        return foreign;
    }
    static const QStringList columns = {u"id"_s,        u"time"_s,     u"file"_s,  u"size"_s,
                                        u"host"_s,      u"state"_s,    u"link"_s,  u"reason"_s,
                                        u"thumbnail"_s, u"deletion"_s, u"search"_s};
    QSqlQuery query(db);
    if (!query.exec(u"PRAGMA table_info(attempts)"_s))
        return failed(query.lastError());
    QStringList found;
    while (query.next())
        found << query.value(1).toString();
    QVariant meta;
    if (Step s =
            value(db, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'"_s, meta);
        !s.ok)
        return s;
    return found == columns && meta.toInt() == 1 ? Step{} : foreign;
}

// quick_check reads the whole file (0.8 s at a million entries), so it runs once a day, and
// whenever a write-ahead log is found at opening: left by a process that ended without
// closing, or in use by another one that may be in the middle of something.
bool checkDue(QSqlDatabase &db, bool logFound, const QString &today)
{
    if (logFound)
        return true;
    QVariant last;
    return !value(db, u"SELECT value FROM meta WHERE key = 'checked'"_s, last).ok || last.toString() != today;
}

Step checkAndPrepare(QSqlDatabase &db, const std::string &path, bool &checked)
{
    checked = false;
    const bool logFound = QFileInfo::exists(qs(path + "-wal"));
    if (!db.open())
        return failed(db.lastError());
    // The first read of the file, where one that is no database shows itself; a file of a
    // newer program is left exactly as it is.
    int version = 0;
    if (Step s = readVersion(db, version); !s.ok)
        return s;
    if (version > HistoryDatabase::SchemaVersion)
        return {false, false,
                path + " was written by a newer version of the program (schema " + std::to_string(version) +
                    "); it is left as it is"};
    if (Step s = checkLayout(db, path, version); !s.ok)
        return s;
    // WAL: a crash never leaves a half-written transaction behind, and reading never waits
    // for a write.
    QVariant mode;
    if (Step s = value(db, u"PRAGMA journal_mode = WAL"_s, mode); !s.ok)
        return s;
    if (mode.toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0)
        return {false, false, path + ": the history cannot use a write-ahead log"};
    if (version == 0) {
        if (Step s = createSchema(db); !s.ok)
            return s;
    }
    makePrivate(path);
    const QString today = QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd"_s);
    if (checkDue(db, logFound, today)) {
        QVariant check;
        if (Step s = value(db, u"PRAGMA quick_check(1)"_s, check); !s.ok)
            return s;
        if (check.toString() != u"ok"_s)
            return {false, true, "damaged: " + check.toString().toStdString()};
        checked = true;
        QSqlQuery note(db);
        note.prepare(u"INSERT OR REPLACE INTO meta (key, value) VALUES ('checked', ?)"_s);
        note.addBindValue(today);
        note.exec(); // a file that cannot take the note is checked again next time
    }
    // FULL: each attempt's commit reaches the disk before record() returns. An attempt is
    // one transaction per uploaded picture, seconds apart, so the sync costs nothing anyone
    // notices, and a deletion address lost to a power cut could never be had again.
    return exec(db, u"PRAGMA synchronous = FULL"_s);
}

// "history.sqlite.broken-20260102-030405", with its log beside it, so nothing is lost.
std::string putAside(const std::string &path)
{
    const std::string stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s).toStdString();
    std::string aside = path + ".broken-" + stamp;
    for (int n = 2; QFileInfo::exists(qs(aside)); ++n)
        aside = path + ".broken-" + stamp + "-" + std::to_string(n);
    if (!QFile::rename(qs(path), qs(aside)))
        return {};
    QFile::rename(qs(path + "-wal"), qs(aside + "-wal"));
    QFile::remove(qs(path + "-shm"));
    return aside;
}

Step insert(QSqlDatabase &db, const UploadAttempt &a)
{
    QSqlQuery query(db);
    query.prepare(u"INSERT INTO attempts (time, file, size, host, state, link, reason, thumbnail, deletion, "
                  "search) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    query.addBindValue(static_cast<qlonglong>(a.time));
    query.addBindValue(qs(cut(a.fileName)));
    query.addBindValue(static_cast<qlonglong>(std::min<uint64_t>(a.bytesSent, INT64_MAX)));
    query.addBindValue(qs(cut(a.host)));
    query.addBindValue(qs(rowStateText(a.state)));
    query.addBindValue(qs(cut(a.link)));
    query.addBindValue(qs(cut(a.reason)));
    query.addBindValue(qs(cut(a.thumbnail)));
    query.addBindValue(qs(cut(a.deletion)));
    query.addBindValue(qs(historySearchKey(a)));
    if (!query.exec())
        return failed(query.lastError());
    return {};
}

// Runs `body` in one transaction; rolled back when it fails.
Step transaction(QSqlDatabase &db, const std::function<Step()> &body)
{
    if (Step s = exec(db, u"BEGIN IMMEDIATE"_s); !s.ok)
        return s;
    Step s = body();
    if (s.ok)
        s = exec(db, u"COMMIT"_s);
    if (!s.ok)
        exec(db, u"ROLLBACK"_s);
    return s;
}

} // namespace

std::string historySearchKey(const UploadAttempt &attempt)
{
    return (folded(cut(attempt.fileName)) + u'\n' + folded(cut(attempt.host)) + u'\n' +
            folded(cut(attempt.link)))
        .toStdString();
}

// The one writing connection, on a thread of its own: Qt SQL connections belong to the
// thread that made them, and upload threads come and go.
class HistoryDatabase::Writer
{
public:
    using Task = std::function<Step(QSqlDatabase &)>;

    Writer(std::string path, std::string connection, std::function<void()> opened)
        : path_(std::move(path)), connection_(std::move(connection)), opened_(std::move(opened))
    {
    }
    // Apart from the constructor, so that `opened` may reach the database that owns the writer.
    void start()
    {
        thread_ = std::thread([this] { loop(); });
    }
    ~Writer()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // These wait until opening is done; what they read is not written after that.
    bool isOpen()
    {
        waitOpened();
        return open_;
    }
    bool checked()
    {
        waitOpened();
        return checked_;
    }
    const std::string &notice()
    {
        waitOpened();
        return notice_;
    }

    Step run(Task task)
    {
        waitOpened();
        if (!open_)
            return {false, false, notice_};
        std::packaged_task<Step(QSqlDatabase &)> job(std::move(task));
        std::future<Step> done = job.get_future();
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_all();
        return done.get();
    }

private:
    void loop()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, qs(connection_));
            open(db);
            {
                std::lock_guard lock(mutex_);
                started_ = true;
            }
            wake_.notify_all();
            if (opened_)
                opened_();
            serve(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(qs(connection_));
    }

    // Two programs opening one new file at once (the window and tovrel-cli, say) meet in
    // SQLite's locks and in making the tables; the one that finds the other at it tries
    // again, for as long as a busy database is waited for otherwise.
    Step prepare(QSqlDatabase &db)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            Step step = checkAndPrepare(db, path_, checked_);
            if (step.ok || !step.contended || std::chrono::steady_clock::now() >= deadline)
                return step;
            db.close();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void waitOpened()
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return started_; });
    }

    void open(QSqlDatabase &db)
    {
        if (!db.isValid()) {
            notice_ =
                noticeText(NotKept, {noticeText(QT_TRANSLATE_NOOP("tovrel::HistoryDatabase",
                                                                  "Qt's SQLite driver is missing (Debian "
                                                                  "package libqt6sql6-sqlite)."),
                                                {})});
            return;
        }
        db.setDatabaseName(qs(path_));
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        Step step = openPrivateFile(path_);
        if (step.ok)
            step = prepare(db);
        if (!step.ok && step.damaged) {
            db.close();
            const std::string aside = putAside(path_);
            if (aside.empty()) {
                notice_ = noticeText(
                    QT_TRANSLATE_NOOP("tovrel::HistoryDatabase",
                                      "The upload history %1 cannot be read (%2) and cannot be put "
                                      "aside; no history is kept."),
                    {path_, step.reason});
                return;
            }
            notice_ = noticeText(
                QT_TRANSLATE_NOOP("tovrel::HistoryDatabase",
                                  "The upload history %1 could not be read (%2). It was kept as %3 "
                                  "and a new history was started."),
                {path_, step.reason, aside});
            step = openPrivateFile(path_);
            if (step.ok)
                step = prepare(db);
        }
        if (!step.ok) {
            notice_ = (notice_.empty() ? "" : notice_ + " ") + noticeText(NotKept, {step.reason});
            db.close();
            return;
        }
        open_ = true;
    }

    void serve(QSqlDatabase &db)
    {
        for (;;) {
            std::packaged_task<Step(QSqlDatabase &)> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job(db);
        }
    }

    const std::string path_;
    const std::string connection_;
    const std::function<void()> opened_;
    std::string notice_;
    bool checked_ = false;
    std::atomic<bool> open_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool started_ = false;
    bool stopping_ = false;
    std::deque<std::packaged_task<Step(QSqlDatabase &)>> queue_;
    std::thread thread_;
};

namespace
{

std::string connectionName(const void *owner, const char *role)
{
    char text[64];
    std::snprintf(text, sizeof text, "tovrel-history-%s-%p", role, owner);
    return text;
}

} // namespace

HistoryDatabase::HistoryDatabase(std::string path, std::function<void()> opened)
    : path_(std::move(path)),
      writer_(std::make_unique<Writer>(path_, connectionName(this, "writer"), std::move(opened)))
{
    writer_->start();
}

HistoryDatabase::~HistoryDatabase()
{
    reader_.reset();
    writer_.reset();
}

bool HistoryDatabase::isOpen() const
{
    return writer_->isOpen();
}

const std::string &HistoryDatabase::openNotice() const
{
    return writer_->notice();
}

bool HistoryDatabase::checkedOnOpen() const
{
    return writer_->checked();
}

void HistoryDatabase::record(const UploadAttempt &attempt)
{
    // A failure is kept in lastError().
    (void)recordAll({attempt});
}

Outcome HistoryDatabase::recordAll(const std::vector<UploadAttempt> &attempts)
{
    return recordAllOnce({}, {}, attempts);
}

Outcome HistoryDatabase::recordAllOnce(const std::string &metaKey, const std::string &metaValue,
                                       const std::vector<UploadAttempt> &attempts)
{
    const Step s = writer_->run([&](QSqlDatabase &db) {
        return transaction(db, [&]() -> Step {
            if (!metaKey.empty()) {
                QSqlQuery query(db);
                query.prepare(u"INSERT OR IGNORE INTO meta (key, value) VALUES (?, ?)"_s);
                query.addBindValue(qs(metaKey));
                query.addBindValue(qs(metaValue));
                if (!query.exec())
                    return failed(query.lastError());
                if (query.numRowsAffected() == 0)
                    return {}; // done before
            }
            for (const UploadAttempt &attempt : attempts) {
                if (Step s = insert(db, attempt); !s.ok)
                    return s;
            }
            return {};
        });
    });
    if (!s.ok) {
        std::lock_guard lock(errorMutex_);
        lastError_ = s.reason;
    }
    return outcomeOf(s);
}

std::string HistoryDatabase::lastError() const
{
    std::lock_guard lock(errorMutex_);
    return lastError_;
}

Outcome HistoryDatabase::remove(const std::vector<int64_t> &ids)
{
    const Step s = writer_->run([&](QSqlDatabase &db) {
        return transaction(db, [&]() -> Step {
            QSqlQuery query(db);
            query.prepare(u"DELETE FROM attempts WHERE id = ?"_s);
            for (int64_t id : ids) {
                query.bindValue(0, static_cast<qlonglong>(id));
                if (!query.exec())
                    return failed(query.lastError());
            }
            return {};
        });
    });
    return outcomeOf(s);
}

namespace
{

QSqlDatabase openReader(const std::string &connection, const std::string &path)
{
    QSqlDatabase db = QSqlDatabase::database(qs(connection), false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, qs(connection));
        db.setDatabaseName(qs(path));
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
    }
    if (!db.isOpen())
        db.open();
    return db;
}

} // namespace

namespace
{

// The needle as the search key holds it; a line break would reach across fields.
QString needle(const std::string &search)
{
    QString text = folded(cut(search));
    text.remove(u'\n');
    return text;
}

} // namespace

HistoryReader::HistoryReader(const HistoryDatabase &history)
    : path_(history.path()), open_(history.isOpen()), connection_(connectionName(this, "reader"))
{
}

HistoryReader::~HistoryReader()
{
    if (opened_) {
        QSqlDatabase::database(qs(connection_), false).close();
        QSqlDatabase::removeDatabase(qs(connection_));
    }
}

int64_t HistoryReader::count(const std::string &search) const
{
    if (!open_)
        return 0;
    opened_ = true;
    QSqlQuery query(openReader(connection_, path_));
    const QString text = needle(search);
    if (text.isEmpty()) {
        query.exec(u"SELECT count(*) FROM attempts"_s);
    } else {
        query.prepare(u"SELECT count(*) FROM attempts WHERE instr(search, ?) > 0"_s);
        query.addBindValue(text);
        query.exec();
    }
    return query.next() ? query.value(0).toLongLong() : 0;
}

std::vector<HistoryEntry> HistoryReader::entries(const std::string &search, int64_t offset,
                                                 int64_t limit) const
{
    std::vector<HistoryEntry> result;
    if (!open_ || limit <= 0)
        return result;
    opened_ = true;
    QSqlQuery query(openReader(connection_, path_));
    query.setForwardOnly(true);
    const QString text = needle(search);
    const QString where = text.isEmpty() ? QString() : u" WHERE instr(search, ?) > 0"_s;
    query.prepare(
        u"SELECT id, time, file, size, host, state, link, reason, thumbnail, deletion FROM attempts"_s +
        where + u" ORDER BY time DESC, id DESC LIMIT ? OFFSET ?"_s);
    if (!text.isEmpty())
        query.addBindValue(text);
    query.addBindValue(static_cast<qlonglong>(limit));
    query.addBindValue(static_cast<qlonglong>(std::max<int64_t>(offset, 0)));
    if (!query.exec())
        return result;
    while (query.next()) {
        HistoryEntry e;
        e.id = query.value(0).toLongLong();
        UploadAttempt &a = e.attempt;
        a.time = query.value(1).toLongLong();
        a.fileName = query.value(2).toString().toStdString();
        a.bytesSent = static_cast<uint64_t>(std::max<qlonglong>(query.value(3).toLongLong(), 0));
        a.host = query.value(4).toString().toStdString();
        a.state = stateFromText(query.value(5).toString());
        a.link = query.value(6).toString().toStdString();
        a.reason = query.value(7).toString().toStdString();
        a.thumbnail = query.value(8).toString().toStdString();
        a.deletion = query.value(9).toString().toStdString();
        result.push_back(std::move(e));
    }
    return result;
}

std::optional<std::string> HistoryReader::meta(const std::string &key) const
{
    if (!open_)
        return std::nullopt;
    opened_ = true;
    QSqlQuery query(openReader(connection_, path_));
    query.prepare(u"SELECT value FROM meta WHERE key = ?"_s);
    query.addBindValue(qs(key));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString().toStdString();
}

namespace
{

HistoryReader &readerOf(const HistoryDatabase &history, std::unique_ptr<HistoryReader> &reader)
{
    if (!reader)
        reader = std::make_unique<HistoryReader>(history);
    return *reader;
}

} // namespace

int64_t HistoryDatabase::count(const std::string &search) const
{
    return readerOf(*this, reader_).count(search);
}

std::vector<HistoryEntry> HistoryDatabase::entries(const std::string &search, int64_t offset,
                                                   int64_t limit) const
{
    return readerOf(*this, reader_).entries(search, offset, limit);
}

std::optional<std::string> HistoryDatabase::meta(const std::string &key) const
{
    return readerOf(*this, reader_).meta(key);
}

} // namespace tovrel
