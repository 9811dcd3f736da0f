/*
 * Builds the warning box for pictures that failed to load. Its text gives a count and names the
 * first ListedInText files by file name with the readers' reasons. Its details list every file by
 * full path, with the reason indented on the next line.
 */
#include "gui/CantLoadPictureBox.h"

#include "gui/PlainTextBoxes.h"
#include "upload/PictureUploadJob.h"

#include <QFileInfo>
#include <QLocale>

namespace tovrel
{

CantLoadPictureBox::CantLoadPictureBox(const std::vector<UnloadedPicture> &pictures, QWidget *parent)
    : QMessageBox(QMessageBox::Warning,
                  QString::fromStdString(RowReason::shown(PictureUploadJob::CantLoadPictureText)),
                  QString::fromStdString(RowReason::shown(PictureUploadJob::CantLoadPictureText)),
                  QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("CantLoadPicture"));
    // The count chooses between the singular and plural wording and fills the locale-formatted
    // number.
    const int count = int(pictures.size());
    QString listed = count == 1 ? tr("This picture could not be loaded:")
                                : tr("These %1 pictures could not be loaded:").arg(QLocale().toString(count));
    QString details;
    for (int i = 0; i < count; ++i) {
        const QString path = QString::fromStdString(pictures[size_t(i)].fileName);
        const QString reason = QString::fromStdString(RowReason::shownRefusals(pictures[size_t(i)].reason));
        // The loop runs over every picture, so details always gets each one, while only the first
        // ListedInText are added to the text.
        if (i < ListedInText)
            listed += QStringLiteral("\n%1: %2").arg(QFileInfo(path).fileName(), reason);
        details += QStringLiteral("%1\n    %2\n").arg(path, reason);
    }
    // With 13 pictures, 10 are named and the text ends with "... and 3 more".
    if (count > ListedInText)
        listed += tr("\n... and %1 more (Show Details lists them all)")
                      .arg(QLocale().toString(count - ListedInText));
    setTextFormat(Qt::PlainText);
    setPlainInformativeText(*this, listed);
    setDetailedText(details);
}

} // namespace tovrel
