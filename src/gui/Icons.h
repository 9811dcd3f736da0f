#pragma once

#include <QIcon>
#include <QPixmap>

namespace tovrel
{

// The tool bar's images: our own, not the desktop theme's, so they look the same everywhere.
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
    RetryFailedImage, // 11
    StopUploadImage,  // 12
    ToolBarImageCount
};

// A 24 x 24 icon with normal, hot (QIcon::Active) and disabled images; null out of range.
QIcon toolBarIcon(int image);

// The list rows' 16 x 16 image: a page with a pencil for the current row, blank for the others.
QIcon rowIcon(bool current);

// The program's picture: the windows' icon, and stretched to a size for the about box.
QIcon programIcon();
QPixmap programPicture(int width, int height);

// The settings dialog's help buttons: a closed book with a question mark on its cover (the
// style's help icon is missing on desktops without an icon theme).
QIcon helpBookIcon();

} // namespace tovrel
