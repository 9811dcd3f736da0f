#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace tovrel
{

// Keeps the text this program put on the clipboard pasteable after it ends. On X11 and
// Wayland the clipboard lives in its owner, so it would go with the program. On X11 Qt hands
// it to a clipboard manager where one runs; otherwise, and on Wayland, a small keeper
// (`keeperProgram`, started detached with its standard streams closed) offers the text until
// another program takes the clipboard or `limit` has passed.
//
// Call once the event loop has ended, before the application object goes. Does nothing when
// the clipboard is not the program's (anymore). Returns the keeper's process id, 0 when none
// was started. Waits at most a second, for the keeper to take the clipboard over.
qint64 keepClipboardAfterExit(std::chrono::seconds limit, const QString &keeperProgram);

// Where the keeper lies: with the private modules (beside a portable program).
QString clipboardKeeperProgram();

// The program's way onto the clipboard and, at its end, off it. On Wayland only a client
// with the keyboard focus may set the selection: a window in the background (a request
// handed over by a file manager's action) or no window at all (a windowless upload) has
// none, so the keeper takes the text at once there.
class ClipboardHandOver
{
public:
    // `limit` is read at each hand-over: how long a keeper offers the text.
    ClipboardHandOver(QString keeperProgram, std::function<std::chrono::seconds()> limit);

    // Puts the text on the clipboard. When the keeper has to take it, returns once a paste
    // gives it (at most about two seconds), so a caller told afterwards finds it there.
    void setText(const QString &text);
    // At the program's end: keepClipboardAfterExit, unless a keeper already holds the text.
    qint64 keepAfterExit();

private:
    QString keeperProgram_;
    std::function<std::chrono::seconds()> limit_;
    QString handedOver_; // the text a keeper was given while the program ran
};

} // namespace tovrel
