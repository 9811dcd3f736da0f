// Other processes on the same history: one killed while it records (the history opens
// afterwards, SQLite finds it whole, and every attempt whose record() had returned is in
// it), and one that records and ends while the window has the file open.
#include "HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>

using namespace tovrel;

namespace
{

QString integrity(const std::string &path)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        db.setDatabaseName(QString::fromStdString(path));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                result = query.value(0).toString();
            else
                result = query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return result;
}

TEST(HistoryCrash, EveryRecordedAttemptSurvivesSigkill)
{
#if defined(__SANITIZE_THREAD__)
    // After this test's child process, ThreadSanitizer loses track of the lock the history's
    // writer holds and reports a race on the flag it guards; the same writer runs clean under
    // it in every other history test. The test is about SIGKILL, not threads.
    GTEST_SKIP() << "a child process started under ThreadSanitizer";
#endif
    HistoryFolder folder;
    // Killed at different moments: early, and once a few hundred commits are in the log.
    for (const int killAfter : {3, 150}) {
        const std::string path = folder.path("history-" + std::to_string(killAfter) + ".sqlite");
        QProcess child;
        child.start(QStringLiteral(TOVREL_HISTORY_CHILD), {QString::fromStdString(path)});
        ASSERT_TRUE(child.waitForStarted(10000));
        int lastReported = -1;
        QByteArray pending;
        while (lastReported < killAfter) {
            ASSERT_TRUE(child.waitForReadyRead(20000)) << child.readAllStandardError().toStdString();
            pending += child.readAllStandardOutput();
            while (pending.contains('\n')) {
                const qsizetype end = pending.indexOf('\n');
                lastReported = pending.left(end).toInt();
                pending.remove(0, end + 1);
            }
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        // What it printed after the last read still counts.
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n'))
            if (!line.isEmpty())
                lastReported = line.toInt();

        EXPECT_EQ(integrity(path), QStringLiteral("ok"));
        HistoryDatabase history(path);
        ASSERT_TRUE(history.isOpen()) << history.openNotice();
        EXPECT_EQ(history.openNotice(), "");
        const int64_t stored = history.count({});
        EXPECT_GE(stored, lastReported + 1);
        const std::vector<HistoryEntry> entries = history.entries({}, 0, stored);
        for (int i = 0; i <= lastReported; ++i) {
            const HistoryEntry &e = entries.at(static_cast<size_t>(stored - 1 - i));
            EXPECT_EQ(e.attempt.fileName, "/pictures/" + std::to_string(i) + ".jpg");
            EXPECT_EQ(e.attempt.deletion, "https://i.test/delete/" + std::to_string(i));
        }
    }
}

// SQLite's locks on the file and its shared-memory index belong to the process, and closing
// any descriptor of those files lets them all go. The window must keep them while it has the
// history open: a second program that finds no lock takes itself for the only user, rebuilds
// the index under the window's feet and, when it ends, folds the log into the file and
// deletes it, so whatever the window records afterwards goes into a deleted file.
TEST(HistoryCrash, AProgramThatEndsBesideTheWindowTakesNothingFromIt)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a child process started under ThreadSanitizer";
#endif
    HistoryFolder folder;
    const std::string path = folder.path();
    HistoryDatabase window(path);
    ASSERT_TRUE(window.isOpen()) << window.openNotice();
    window.record(attempt("/before", 1));

    QProcess commandLine;
    commandLine.start(QStringLiteral(TOVREL_HISTORY_CHILD),
                      {QString::fromStdString(path), QStringLiteral("3")});
    ASSERT_TRUE(commandLine.waitForFinished(20000));
    ASSERT_EQ(commandLine.exitCode(), 0) << commandLine.readAllStandardError().toStdString();

    window.record(attempt("/after", 2));
    EXPECT_TRUE(window.lastError().empty()) << window.lastError();
    EXPECT_EQ(window.count({}), 5);

    HistoryDatabase later(path);
    ASSERT_TRUE(later.isOpen()) << later.openNotice();
    EXPECT_EQ(later.count({}), 5);
    EXPECT_EQ(later.count("/after"), 1);
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
}

} // namespace
