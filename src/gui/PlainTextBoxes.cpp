#include "gui/PlainTextBoxes.h"

#include <QLabel>
#include <QPointer>

namespace tovrel
{

QMessageBox *newPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QWidget *parent)
{
    auto *box = new QMessageBox(icon, title, QString(), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return box;
}

void setPlainInformativeText(QMessageBox &box, const QString &text)
{
    box.setInformativeText(text);
    // QMessageBox leaves its informative label's format to the guess; the label is its own.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        makePlainLabel(*label);
}

QMessageBox::StandardButton execPlainMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    // The parent may go while the box waits, and takes its child with it.
    QPointer<QMessageBox> box = newPlainMessageBox(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    const int answer = box->exec();
    delete box.data();
    return answer == -1 ? QMessageBox::Cancel : static_cast<QMessageBox::StandardButton>(answer);
}

void makePlainLabel(QLabel &label)
{
    label.setTextFormat(Qt::PlainText);
    label.setOpenExternalLinks(false);
}

} // namespace tovrel
