#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace tovrel
{

// The keys of the main window's commands, by the command's object name: the platform's
// standard keys where the desktop has one (Open, Save, Save As, Quit, Delete, Help), our
// own for the commands it has none for. Empty for a command without keys.
QList<QKeySequence> commandKeys(const QString &commandName);

} // namespace tovrel
