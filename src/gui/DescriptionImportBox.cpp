/*
 * Asks one modal yes/no question about importing an uploader description, with No as the default,
 * and returns whether Yes was chosen.
 */
#include "gui/DescriptionImportBox.h"

#include "gui/PlainTextBoxes.h"

#include <QCoreApplication>

#include <QPointer>

namespace tovrel
{

bool askToImportDescription(QWidget *parent, const QString &question)
{
    QPointer<QMessageBox> box = newPlainMessageBox(
        QMessageBox::Question,
        QCoreApplication::translate("tovrel::DescriptionImportBox", "Import custom uploader description"),
        question, QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("DescriptionImportBox"));
    box->setDefaultButton(QMessageBox::No);
    const bool yes = box->exec() == QMessageBox::Yes;
    // If the box is destroyed while exec runs, the QPointer becomes null, and this delete then
    // does nothing.
    delete box.data();
    return yes;
}

} // namespace tovrel
