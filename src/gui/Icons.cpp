#include "gui/Icons.h"

#include <QImageReader>

namespace tovrel
{

using namespace Qt::StringLiterals;

namespace
{

// By ToolBarImage; the build puts the hot and the disabled state of each beside it.
constexpr const char *kToolBarIcons[ToolBarImageCount] = {
    "load-list",    "save-list", "upload",     "add-picture", "delete",       "invert",     "select-all",
    "unselect-all", "settings",  "copy-links", "help",        "retry-failed", "stop-upload"};

const QString kProgram = u":/icons/program.svg"_s;

} // namespace

QIcon toolBarIcon(int image)
{
    if (image < 0 || image >= ToolBarImageCount)
        return {};
    const QString file = QLatin1StringView(kToolBarIcons[image]) + u".svg"_s;
    QIcon icon;
    icon.addFile(u":/icons/toolbar/"_s + file, {}, QIcon::Normal);
    icon.addFile(u":/icons/toolbar/hot/"_s + file, {}, QIcon::Active);
    icon.addFile(u":/icons/toolbar/disabled/"_s + file, {}, QIcon::Disabled);
    return icon;
}

QIcon rowIcon(bool current)
{
    if (current)
        return QIcon(u":/icons/current-row.svg"_s);
    // A transparent image rather than none, so every row gives its image the same room.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QIcon programIcon()
{
    return QIcon(kProgram);
}

QPixmap programPicture(int width, int height)
{
    // Read rather than taken from the icon, which would keep the square's proportions.
    QImageReader reader(kProgram);
    reader.setScaledSize(QSize(width, height));
    return QPixmap::fromImage(reader.read());
}

QIcon helpBookIcon()
{
    return QIcon(u":/icons/help-book.svg"_s);
}

} // namespace tovrel
