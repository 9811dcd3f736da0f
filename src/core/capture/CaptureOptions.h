#pragma once

#include <QString>

namespace tovrel
{

class TSettingsDB;

// Where captured, pasted and fetched pictures are kept and what happens to them, stored in
// the section "Capture" of the settings file.
struct CaptureOptions {
    QString folder;            // empty: defaultFolder()
    QString screenshotPattern; // a name pattern (expandNamePattern)
    QString pastedPattern;
    bool hideWindow = true;    // the window steps aside while the desktop takes the picture
    bool uploadAtOnce = false; // captured and pasted pictures are sent as soon as they are listed

    static CaptureOptions defaults();
    // The user's pictures folder's "Screenshots" subfolder.
    static QString defaultFolder();
    // The folder in use: the stored one, or the default when none is stored.
    QString effectiveFolder() const;

    static CaptureOptions load(const TSettingsDB &store);
    void save(TSettingsDB &store) const;

    bool operator==(const CaptureOptions &) const = default;
};

} // namespace tovrel
