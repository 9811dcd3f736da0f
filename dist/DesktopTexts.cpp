// Read by lupdate only, never compiled: the texts of the desktop entry and the AppStream
// metainfo, so their translations live in the program's catalogues. The build writes them
// into the installed files (translate-desktop-files beside this file).
#include <QtGlobal>

[[maybe_unused]] static const char *const DesktopTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Picture Uploader"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Upload pictures to image hosts and copy their links"),
};
