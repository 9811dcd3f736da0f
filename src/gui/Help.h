#pragma once

#include <QString>
#include <QUrl>

#include <array>

namespace tovrel
{

// The help pages by number; page 0 is the base address itself (the index page).
inline constexpr std::array<const char *, 18> HelpPages = {
    "",
    "how_to.html",
    "how_to_trouble_shoot.html",
    "how_to_upload.html",
    "menu.html",
    "menu_file.html",
    "menu_help.html",
    "menu_picture.html",
    "menu_select.html",
    "menu_tools.html",
    "settings.html",
    "settings_border.html",
    "settings_connection.html",
    "settings_link_format.html",
    "settings_modify_picture.html",
    "settings_quality.html",
    "settings_resize.html",
    "settings_watermark.html",
};

// The build's help address, or the "help" folder beside the executable as a file URL.
// Always ends in "/".
QString HelpBaseUrl();

// HelpBaseUrl followed by the page's name; empty for a number outside the table. Page 0
// of a local help folder is its "index.html".
QString helpPageAddress(int index);

// Opens the page in the user's browser. A failure is not reported.
void ShowHelpPage(int index);

} // namespace tovrel
