/*
 * Adds a fixed 160 by 160 preview label to Qt's own file dialog and refills it from
 * readPictureImage each time the current file changes; pickPictureWithPreview runs one such dialog
 * modally for a single existing file.
 */
#include "gui/PictureFileDialog.h"

#include "gui/PictureImage.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace tovrel
{

PictureFileDialog::PictureFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter, FileMode mode)
    : QFileDialog(parent, caption, folder, filter), preview_(new QLabel(this))
{
    // The preview needs Qt's own dialog: a platform dialog has no room for it.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(mode);
    preview_->setObjectName(QStringLiteral("PicturePreview"));
    preview_->setFixedSize(160, 160);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(preview_, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(this, &QFileDialog::currentChanged, this, &PictureFileDialog::showPreview);
}

void PictureFileDialog::showPreview(const QString &path)
{
    // Decoding at the preview's size keeps large photos cheap to show.
    const QImage image = readPictureImage(path, preview_->size(), true);
    // A null image clears the preview.
    preview_->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

QString pickPictureWithPreview(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter)
{
    PictureFileDialog dialog(parent, caption, folder, filter, QFileDialog::ExistingFile);
    // value(0) gives an empty string if the selection is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace tovrel
