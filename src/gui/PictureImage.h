#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tovrel
{

// A picture file as an image to show (preview, thumbnails, the file dialog): Qt's readers,
// turned upright, decoded at a size within `fitIn` when the reader can (a smaller picture is
// enlarged to it too with `enlarge`); else the program's own loader for
// the formats it reads through their own libraries (WebP, AVIF, HEIC/HEIF, JPEG XL), drawn
// onto white. Null when neither reads the file.
QImage readPictureImage(const QString &path, QSize fitIn = {}, bool enlarge = false);

} // namespace tovrel
