#pragma once

#include <QString>

#include <chrono>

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

} // namespace tovrel
