#pragma once

#include "capture/CaptureOptions.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QMimeData;

namespace tovrel
{

// Turns a screenshot or a paste into picture files to list: asks the desktop's portal for
// the screenshot (the program's own capture where no portal answers), writes a picture's
// data into the screenshots folder, fetches addresses on a thread of its own. It reports
// once per capture or paste: the files to add, in order, and the failures as messages that
// name the address or file and the reason (an empty list of both: cancelled).
class PictureIntake : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QStringList &files, const QStringList &failures)>;

    explicit PictureIntake(QObject *parent = nullptr);

    // The options in force (read at each capture or paste).
    std::function<CaptureOptions()> Options = [] { return CaptureOptions::defaults(); };
    // The program's own capture where no portal answers: nullopt when cancelled, a null
    // picture when the window system allows none.
    std::function<std::optional<QImage>()> GrabScreen;
    // The portal's identifier of the window the desktop's chooser belongs to ("x11:HEX"),
    // empty for none.
    std::function<QString()> ParentWindow;
    // Hides the window while the capture runs (true): false when it was not on screen, and
    // then nothing waits for it to leave and it is not shown afterwards. Shows it again (false).
    std::function<bool(bool hidden)> HideWindow;
    // The portal's time limit (tests shorten it).
    int portalTimeLimitMs = 0;

    void capture(Done done);
    void paste(const QMimeData &data, Done done);

private:
    void fetchAll(QList<QUrl> addresses, QStringList files, QStringList failures, Done done);
};

} // namespace tovrel
