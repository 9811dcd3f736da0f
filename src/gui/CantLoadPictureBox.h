#pragma once

#include "upload/UploadRows.h"

#include <QMessageBox>

#include <vector>

namespace tovrel
{

// The one "Cant Load picture" box of an upload run: the pictures that could not be loaded,
// each with why every reader refused it (their rows say the same in the State cell's
// tooltip). The text lists the first few by name; the details list them all by full path.
class CantLoadPictureBox : public QMessageBox
{
    Q_OBJECT
public:
    static constexpr int ListedInText = 10;

    explicit CantLoadPictureBox(const std::vector<UnloadedPicture> &pictures, QWidget *parent = nullptr);
};

} // namespace tovrel
