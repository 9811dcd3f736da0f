#pragma once

#include <QString>
#include <QUrl>

#include <array>

namespace tovrel
{

// The help pages; each value is the page's index into HelpPages (and a help button's tag).
enum class HelpPage : int {
    Index = 0, // the base address itself
    HowTo = 1,
    HowToTroubleShoot = 2,
    HowToUpload = 3,
    Menu = 4,
    MenuFile = 5,
    MenuHelp = 6,
    MenuPicture = 7,
    MenuSelect = 8,
    MenuTools = 9,
    Settings = 10,
    SettingsBorder = 11,
    SettingsConnection = 12,
    SettingsLinkFormat = 13,
    SettingsModifyPicture = 14,
    SettingsQuality = 15,
    SettingsResize = 16,
    SettingsWatermark = 17,
    SettingsUpload = 18,
};

// The file name of each page, in HelpPage order; page 0 is the index page.
inline constexpr std::array<const char *, 19> HelpPages = {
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
    "settings_upload.html",
};
static_assert(HelpPages.size() == static_cast<std::size_t>(HelpPage::SettingsUpload) + 1,
              "every HelpPage names one entry of HelpPages");

// The build's help address, or the "help" folder beside the executable as a file URL.
// Always ends in "/".
QString HelpBaseUrl();

// HelpBaseUrl followed by the page's name; empty for a value outside the table. The index
// page of a local help folder is its "index.html".
QString helpPageAddress(HelpPage page);

// Opens the page in the user's browser. A failure is not reported.
void ShowHelpPage(HelpPage page);

} // namespace tovrel
