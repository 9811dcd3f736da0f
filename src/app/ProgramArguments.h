#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tovrel
{

// A file given to the program, by what the window does with it.
struct OpenedFile {
    enum class Kind { Picture, PictureList, UploaderDescription };
    Kind kind = Kind::Picture;
    QString path; // absolute

    bool operator==(const OpenedFile &) const = default;
};

// What a start asks the window to do besides opening files: take a screenshot, paste what
// the clipboard holds, and send the pictures of the request at once.
struct StartActions {
    bool capture = false;
    bool paste = false;
    bool upload = false;

    bool any() const { return capture || paste || upload; }
    bool operator==(const StartActions &) const = default;
};

// What `tovrel [FILE...]` asks for: text to print and leave (help, version, a wrong command
// line), or the window with these files opened in the order given.
struct ProgramArguments {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    QString text; // for Print: standard output; for Fail: standard error
    QList<OpenedFile> files;
    StartActions actions;

    // `arguments` as main() gets them, the program's name first. Relative paths are taken
    // from `currentDir`, so the files stay the same ones when they are handed to a window
    // started elsewhere.
    static ProgramArguments parse(const QStringList &arguments, const QString &currentDir);

    // The kind of a file by its extension, letter case ignored: ".pli" lists, ".sxcu"
    // custom uploader descriptions, anything else a picture (as "Add Picture(s)..." takes it).
    static OpenedFile::Kind kindOf(const QString &path);
};

} // namespace tovrel
