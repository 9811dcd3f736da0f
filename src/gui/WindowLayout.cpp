#include "gui/WindowLayout.h"

#include "gui/TMain.h"

#include <QSettings>
#include <QSplitter>

namespace tovrel
{

namespace
{

const QString Geometry = QStringLiteral("MainWindow/Geometry");
const QString ListSplitter = QStringLiteral("MainWindow/Splitter2");
const QString CommentSplitter = QStringLiteral("MainWindow/Splitter1");

// Qt's own checks run on the stored bytes; anything longer is not a layout.
constexpr qsizetype MaxStateBytes = 4096;

QByteArray stored(const QSettings &settings, const QString &key)
{
    const QByteArray bytes = settings.value(key).toByteArray();
    return bytes.size() <= MaxStateBytes ? bytes : QByteArray();
}

} // namespace

WindowLayout::WindowLayout(QString file) : file_(std::move(file)) {}

void WindowLayout::restore(TMain &main) const
{
    const QSettings settings(file_, QSettings::IniFormat);
    if (const QByteArray geometry = stored(settings, Geometry); !geometry.isEmpty())
        main.restoreGeometry(geometry);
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
    settings.sync();
}

} // namespace tovrel
