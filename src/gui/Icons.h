#pragma once

#include <QIcon>
#include <QPixmap>

namespace tovrel
{

// The tool bar's images, drawn by the program so they look the same on every desktop.
enum ToolBarImage {
    LoadListImage,    // 0
    SaveListImage,    // 1
    UploadImage,      // 2
    AddPictureImage,  // 3
    DeleteImage,      // 4
    InvertImage,      // 5
    SelectAllImage,   // 6
    UnselectAllImage, // 7
    SettingsImage,    // 8
    CopyLinksImage,   // 9
    HelpImage,        // 10
    ToolBarImageCount
};

// A 24 x 24 icon with normal, hot (QIcon::Active) and disabled pixmaps.
QIcon toolBarIcon(int image);

// The list rows' 16 x 16 images: 0 blank, 1 a page with a pencil (the current row).
QPixmap rowImage(int image);

// The program's picture (about box, window icon).
QPixmap programPicture(int width, int height);

} // namespace tovrel
