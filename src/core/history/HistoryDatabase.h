#pragma once

#include "platform/Result.h"
#include "upload/UploadAttempt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tovrel
{

// One stored attempt.
struct HistoryEntry {
    int64_t id = 0;
    UploadAttempt attempt;
};

// The upload history: an SQLite database ("history.sqlite" in the user's data folder) with
// one row per upload attempt.
//
// Writes (record, remove, import) run on a writer thread of the database's own, which holds
// the only writing connection, one transaction each; the caller waits for the commit, so an
// attempt whose record() returned survives a crash of the process. Reads (count, entries)
// use a HistoryReader of the thread that made the object; another thread (the search in the
// background) makes a HistoryReader of its own. In WAL mode reads never wait for a write.
//
// Opening, with SQLite's quick_check once a day, runs on the writer thread too, so the
// constructor returns at once: isOpen(), openNotice() and checkedOnOpen() wait for it to be
// done, and writes queue behind it.
//
// A file that is not a database or is damaged is put aside as "history.sqlite.broken-TIME"
// and a new history is started; openNotice() then says so. When no history can be kept at
// all (no SQLite driver, an unwritable folder, a file of a newer program), every call does
// nothing and openNotice() says why.
class HistoryDatabase : public AttemptLog
{
public:
    static constexpr const char *FileName = "history.sqlite";
    // The schema this program writes, in PRAGMA user_version. Later versions add to it.
    static constexpr int SchemaVersion = 1;
    // Each text is cut to this many bytes: a host's answer is not trusted to be small.
    static constexpr size_t MaxTextBytes = 64 * 1024;

    // `opened`, when given, is called on the writer thread once opening is done, before any
    // write: for telling the user what openNotice() says without waiting for it. It may read
    // isOpen() and openNotice(); a write from it would wait for itself.
    explicit HistoryDatabase(std::string path, std::function<void()> opened = {});
    ~HistoryDatabase() override;
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    const std::string &path() const { return path_; }
    bool isOpen() const;
    // What the user should be told about opening: a broken file put aside, or why no
    // history is kept. Empty when the history opened as it should.
    const std::string &openNotice() const;
    // Whether opening ran SQLite's quick_check: the first time each day, and after a process
    // ended without closing (or while another one has the file open).
    bool checkedOnOpen() const;

    // Thread-safe; waits for the commit. Errors are kept in lastError(), never thrown.
    void record(const UploadAttempt &attempt) override;
    // Many at once, in one transaction: imports and tests.
    Outcome recordAll(const std::vector<UploadAttempt> &attempts);
    std::string lastError() const;

    // The entries whose file, host or link contains `search` (letter case ignored; empty:
    // all), newest first. Called on the thread that made the database.
    int64_t count(const std::string &search) const;
    std::vector<HistoryEntry> entries(const std::string &search, int64_t offset, int64_t limit) const;

    Outcome remove(const std::vector<int64_t> &ids);

    // A flag kept in the database, e.g. that a file was imported once.
    std::optional<std::string> meta(const std::string &key) const;
    // Adds the attempts and sets the flag in one transaction, so an import is done whole or
    // not at all, and never twice.
    Outcome recordAllOnce(const std::string &metaKey, const std::string &metaValue,
                          const std::vector<UploadAttempt> &attempts);

private:
    class Writer;

    std::string path_;
    std::unique_ptr<Writer> writer_;
    mutable std::unique_ptr<class HistoryReader> reader_;
    mutable std::mutex errorMutex_;
    std::string lastError_;
};

// A reading connection to the history of its own, opened on first use; used only on the
// thread that made it. Reads nothing when the history could not be opened.
class HistoryReader
{
public:
    explicit HistoryReader(const HistoryDatabase &history);
    ~HistoryReader();
    HistoryReader(const HistoryReader &) = delete;
    HistoryReader &operator=(const HistoryReader &) = delete;

    // As HistoryDatabase's functions of the same names.
    int64_t count(const std::string &search) const;
    std::vector<HistoryEntry> entries(const std::string &search, int64_t offset, int64_t limit) const;
    std::optional<std::string> meta(const std::string &key) const;

private:
    std::string path_;
    bool open_;
    std::string connection_;
    mutable bool opened_ = false;
};

// The folded text the search looks in: file, host and link.
std::string historySearchKey(const UploadAttempt &attempt);

} // namespace tovrel
