#pragma once

#include <QFileDialog>

class QLabel;

namespace tovrel
{

// A file dialog that shows the picture under the cursor beside the file list: "Add
// Picture(s)..." and the watermark and border pickers. The preview is decoded at its own
// size, and only from regular files, so a large photo or a pipe never holds the dialog up.
class PictureFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    PictureFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                      FileMode mode);

    // The preview (object name "PicturePreview"); empty when the file shows no picture.
    QLabel *preview() const { return preview_; }

private:
    void showPreview(const QString &path);

    QLabel *preview_;
};

// One picture chosen in a PictureFileDialog; empty when the dialog was cancelled.
QString pickPictureWithPreview(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter);

} // namespace tovrel
