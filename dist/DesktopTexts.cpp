// Read by lupdate only, never compiled: the texts of the desktop entry, its actions, the file
// managers' entries and the AppStream metainfo, so their translations live in the program's
// catalogues. The build writes them into the installed files (translate-desktop-files beside
// this file).
#include <QtGlobal>

[[maybe_unused]] static const char *const DesktopTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Picture Uploader"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Upload pictures to image hosts and copy their links"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Take screenshot and upload"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Paste and upload"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Upload with Kestrin Tovrel"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Send the pictures to the image host and copy their links"),
};
