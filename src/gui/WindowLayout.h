#pragma once

#include <QString>

namespace tovrel
{

class TMain;

// The main window's size, position and splitter positions, kept between runs in an INI
// file of their own, so the settings file stays as the settings dialog writes it.
class WindowLayout
{
public:
    explicit WindowLayout(QString file);

    // Takes the stored layout; with nothing stored (the first start) or a stored layout
    // that does not fit, the window keeps the layout it was built with.
    void restore(TMain &main) const;
    void save(const TMain &main) const;

private:
    QString file_;
};

} // namespace tovrel
