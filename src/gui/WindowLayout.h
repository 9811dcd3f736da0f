#pragma once

#include <QRect>
#include <QString>

namespace tovrel
{

class TMain;

// The main window's size, position, splitter positions and the list's column widths the
// user dragged, kept between runs in an INI file of their own, so the settings file stays as
// the settings dialog writes it.
class WindowLayout
{
public:
    explicit WindowLayout(QString file);

    // Takes the stored layout. With nothing stored (the first start) the window gets
    // firstGeometry() of its screen; a stored layout that is not one is ignored.
    void restore(TMain &main) const;
    void save(const TMain &main) const;

    // Where the window opens the first time on a screen whose free area (without panels) is
    // `available`: most of it, so file names can be read, centred, never beyond it.
    static QRect firstGeometry(const QRect &available);

private:
    QString file_;
};

} // namespace tovrel
