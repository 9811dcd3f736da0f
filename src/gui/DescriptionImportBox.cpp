#include "gui/DescriptionImportBox.h"

#include <QMessageBox>

namespace tovrel
{

bool askToImportDescription(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Import custom uploader description"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("DescriptionImportBox"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tovrel
