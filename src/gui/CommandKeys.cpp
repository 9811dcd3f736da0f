#include "gui/CommandKeys.h"

#include <iterator>

namespace tovrel
{

namespace
{

struct CommandKey {
    const char *command;
    QKeySequence::StandardKey standard;
    // Taken when the platform binds nothing to the standard key, and for commands that
    // have no standard key; a key the user learnt must not vanish on another desktop.
    const char *fallback;
};

// Keys the comment's text editing uses (Ctrl+C, Ctrl+A, Ctrl+U deletes the line) stay with
// it, so a command can never eat part of a comment being typed.
const CommandKey Keys[] = {
    {"LoadPictureListItem", QKeySequence::Open, "Ctrl+O"},
    {"SavePictureListItem", QKeySequence::Save, "Ctrl+S"},
    {"SavePictureListAsItem", QKeySequence::SaveAs, "Ctrl+Shift+S"},
    {"QuitItem", QKeySequence::Quit, "Ctrl+Q"},
    {"HelpPagesItem", QKeySequence::HelpContents, "F1"},
    {"DeleteSelectedRows", QKeySequence::Delete, "Del"},
    {"AddPictureItem", QKeySequence::UnknownKey, "Ctrl+I"},
    {"UploadSelectedItem", QKeySequence::UnknownKey, "Ctrl+Return"},
    {"CopyCheckedItem", QKeySequence::UnknownKey, "Ctrl+Shift+C"},
    {"StopUploadInList", QKeySequence::Cancel, "Esc"},
    {"HistoryItem", QKeySequence::UnknownKey, "Ctrl+H"},
    {"PasteItem", QKeySequence::Paste, "Ctrl+V"},
    {"TakeScreenshotItem", QKeySequence::UnknownKey, "Print"},
};

} // namespace

QList<QKeySequence> commandKeys(const QString &commandName)
{
    for (const CommandKey &key : Keys) {
        if (commandName != QLatin1String(key.command))
            continue;
        QList<QKeySequence> keys;
        if (key.standard != QKeySequence::UnknownKey)
            keys = QKeySequence::keyBindings(key.standard);
        if (keys.isEmpty())
            keys << QKeySequence(QString::fromLatin1(key.fallback));
        return keys;
    }
    return {};
}

} // namespace tovrel
