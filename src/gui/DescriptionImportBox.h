#pragma once

#include <QString>

class QWidget;

namespace tovrel
{

// Asks whether to import a custom uploader description; true for Yes. No is the default
// button, so a stray Enter imports nothing.
bool askToImportDescription(QWidget *parent, const QString &question);

} // namespace tovrel
