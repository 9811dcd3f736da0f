/*
 * Helpers shared by the history tests. ensureCoreApplication creates the process's
 * QCoreApplication if none exists yet, attempt() builds an UploadAttempt with a fixed byte count,
 * and HistoryFolder owns a temporary directory and hands out paths inside it. A HistoryFolder
 * makes sure the application exists when it is constructed, so a database opened at its path can
 * load its SQL driver.
 */
#pragma once

#include "history/HistoryDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>

// Qt SQL loads its driver through the application's plug-in paths.
inline void ensureCoreApplication()
{
    // These are static because QCoreApplication keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "history_tests";
    static char *argv[] = {name, nullptr};
    // The function-local static is built only on the first call that finds no application, and
    // then lives until the process ends.
    if (!QCoreApplication::instance())
        static QCoreApplication app(argc, argv);
}

// bytesSent is fixed at 1000; deletion, thumbnail and reason keep their defaults.
inline tovrel::UploadAttempt attempt(const std::string &file, int64_t time, const std::string &link = {},
                                     const std::string &host = "Test host",
                                     tovrel::RowState state = tovrel::RowState::Done)
{
    tovrel::UploadAttempt a;
    a.time = time;
    a.fileName = file;
    a.bytesSent = 1000;
    a.host = host;
    a.state = state;
    a.link = link;
    return a;
}

class HistoryFolder
{
public:
    HistoryFolder() { ensureCoreApplication(); }
    // With no name given, this is the database file's path; the folder and everything in it are
    // removed when the HistoryFolder is destroyed.
    std::string path(const std::string &name = tovrel::HistoryDatabase::FileName) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    std::string dir() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};
