#pragma once

// Text from outside the program (a server's reply, a file or description name, a link, a
// path) is shown as it is. Qt takes a string that looks like markup for rich text and loads
// the images it names on the user-interface thread, so such text never reaches a widget in
// Qt's automatic format. Only the plug-ins' windows include this header.

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTextDocument>

namespace hostcommon
{

// The label shows its text literally, whatever is put in it later.
inline QLabel *plainTextLabel(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Tooltips have no format of their own: the text goes escaped inside a paragraph.
inline QString plainToolTip(const QString &text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// QMessageBox::question and ::warning take their text as automatic format: these do not.
inline QMessageBox::StandardButton plainMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                                   const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

inline bool askPlainQuestion(QWidget *parent, const QString &title, const QString &text)
{
    return plainMessageBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace hostcommon
