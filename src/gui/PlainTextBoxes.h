#pragma once

// Message boxes and labels that show text from outside as plain text (see
// platform/PlainText.h for why): every box built here reads its text and informative text as
// the characters they hold, never as markup.

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

namespace tovrel
{

// A box with plain text and informative text; the caller opens or executes it.
QMessageBox *newPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QWidget *parent);

// Sets the box's informative text, read as plain text as well.
void setPlainInformativeText(QMessageBox &box, const QString &text);

// Shows a plain-text box and waits for its answer, as QMessageBox::warning and its kin do.
QMessageBox::StandardButton
execPlainMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A label for text from outside: plain text, whatever it looks like.
void makePlainLabel(QLabel &label);

} // namespace tovrel
