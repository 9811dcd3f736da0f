/*
 * Keeps the main window's geometry, both splitters' states and the picture list's chosen column
 * widths in an INI file. restore takes each value on its own: a missing or oversized value is
 * skipped. A missing or rejected geometry falls back to firstGeometry of the window's screen. save
 * writes all four values and flushes the file.
 */
#include "gui/WindowLayout.h"

#include "gui/TMain.h"
#include "gui/TPictureView.h"

#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <algorithm>

namespace tovrel
{

namespace
{

const QString Geometry = QStringLiteral("MainWindow/Geometry");
const QString ListSplitter = QStringLiteral("MainWindow/Splitter2");
const QString CommentSplitter = QStringLiteral("MainWindow/Splitter1");
const QString ChosenColumnWidths = QStringLiteral("MainWindow/ColumnWidths");

// Qt's own checks run on the stored bytes; anything longer is not a layout.
constexpr qsizetype MaxStateBytes = 4096;

// A value over 4096 bytes reads as empty, which the callers treat as nothing stored.
QByteArray stored(const QSettings &settings, const QString &key)
{
    const QByteArray bytes = settings.value(key).toByteArray();
    return bytes.size() <= MaxStateBytes ? bytes : QByteArray();
}

} // namespace

WindowLayout::WindowLayout(QString file) : file_(std::move(file)) {}

QRect WindowLayout::firstGeometry(const QRect &available)
{
    // Example: a 1920-wide area gives min(1824, max(1000, 1344)) = 1344; 1280 gives min(1216,
    // 1000) = 1000; 800 gives min(760, 1000) = 760, so the 95% cap keeps it inside.
    const int width = std::min(available.width() * 95 / 100, std::max(1000, available.width() * 7 / 10));
    const int height = std::min(available.height() * 9 / 10, std::max(640, available.height() * 7 / 10));
    QRect geometry(0, 0, width, height);
    geometry.moveCenter(available.center());
    return geometry;
}

void WindowLayout::restore(TMain &main) const
{
    const QSettings settings(file_, QSettings::IniFormat);
    const QByteArray geometry = stored(settings, Geometry);
    // Also falls back when Qt rejects the stored bytes.
    if (geometry.isEmpty() || !main.restoreGeometry(geometry)) {
        if (const QScreen *screen = main.screen())
            main.setGeometry(firstGeometry(screen->availableGeometry()));
    }
    std::vector<int> widths;
    for (const QString &width : settings.value(ChosenColumnWidths).toStringList())
        widths.push_back(width.toInt()); // 0, the list's own sizing, for anything else
    // A list with more entries than the list has columns is ignored entirely; a shorter one is
    // passed on.
    if (widths.size() <= static_cast<size_t>(PictureListModel::ColumnCount))
        main.FPictureView->setChosenColumnWidths(widths);
    if (const QByteArray state = stored(settings, ListSplitter); !state.isEmpty())
        main.Splitter2->restoreState(state);
    if (const QByteArray state = stored(settings, CommentSplitter); !state.isEmpty())
        main.Splitter1->restoreState(state);
}

void WindowLayout::save(const TMain &main) const
{
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(Geometry, main.saveGeometry());
    settings.setValue(ListSplitter, main.Splitter2->saveState());
    settings.setValue(CommentSplitter, main.Splitter1->saveState());
    QStringList widths;
    for (int width : main.FPictureView->chosenColumnWidths())
        widths << QString::number(width);
    settings.setValue(ChosenColumnWidths, widths);
    settings.sync();
}

} // namespace tovrel
