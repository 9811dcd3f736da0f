#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "imaging/OutputFormat.h"
#include "imaging/WatermarkCorner.h"

namespace tovrel
{

// The choices the settings hold. Each value is the number "setings.ini" stores for it, so
// the values never change. Unset (-1) is a radio group with no button checked, as before any
// setting is loaded; None (-1) a list with no entry selected.
enum class ModifyPicture : int32_t { Unset = -1, Yes = 0, No = 1 };
enum class ResizeOption : int32_t { Unset = -1, Original = 0, Predefined = 1, Custom = 2, Percentage = 3 };
// "No watermark" or "Use selected watermark"; likewise for the border.
enum class StepSwitch : int32_t { Unset = -1, Off = 0, On = 1 };
// The entries of the resize-algorithm list, in list order (see FilterIndex for the resampler's).
enum class ResizeAlgorithm : int32_t {
    None = -1,
    Bell = 0,
    Box = 1,
    Hermite = 2,
    Lanczos = 3,
    Mitchell = 4,
    Spline = 5,
    Triangle = 6,
};

// The live option values: one member per option of "setings.ini", written by the settings
// dialog's controls as they change and read by the upload job as a snapshot.
// The initial values are those the dialog shows before any setting is loaded.
struct SettingsRecord {
    ModifyPicture modifyPicture = ModifyPicture::Unset;
    ResizeOption resizeOption = ResizeOption::Unset;
    int32_t predefinedIndex = -1; // into PredefinedWidths; -1 when nothing is selected
    int32_t customWidth = 1;      // 1..5000
    int32_t percentage = 1;       // 1..100
    ResizeAlgorithm resizeAlgorithm = ResizeAlgorithm::Hermite;
    StepSwitch watermarkOption = StepSwitch::Unset;
    std::string watermarkFile = {}; // UTF-8 path
    WatermarkCorner watermarkCorner = WatermarkCorner::None;
    int32_t watermarkXOffset = -5; // -100..100
    int32_t watermarkYOffset = -5; // -100..100
    StepSwitch borderOption = StepSwitch::Unset;
    std::string borderFile = {}; // UTF-8 path
    int32_t jpegQuality = 5;     // 5..100
    // The format a modified or converted picture is sent in, and the qualities of those
    // that have their own scale.
    OutputFormat outputFormat = OutputFormat::Jpeg;
    int32_t webpQuality = 80;   // 1..100
    int32_t avifQuality = 60;   // 1..100
    bool convertUnshown = true; // an unmodified HEIC, AVIF or JPEG XL is sent in the output format
    // How an upload run treats the pictures and the host.
    int32_t uploadRetries = 2;   // 0..5 further tries after a transient failure
    int32_t parallelUploads = 1; // 1..8 transfers at once, with a host that allows it
    bool removeMetadata = true;  // location, camera, owner and text metadata left out
    bool autoOrient = true;      // a modified picture is first turned upright
    std::string language = {};   // the program's language ("de", "pt_BR"); empty: the system's
    bool confirmUpload = false;  // "Upload checked" asks first
    // What happens when a run ends. A one-step run (pictures sent as they come in) copies its
    // links by default; an "Upload checked" run leaves the clipboard alone unless asked.
    bool copyLinksAfterCheckedRun = false;
    bool copyLinksAfterOneStepRun = true;
    bool notifyWhenRunEnds = true;
    int32_t clipboardKeepMinutes = 10; // 1..1440: how long copied links outlive the program
    bool showInTray = true;

    bool operator==(const SettingsRecord &) const = default;
};

// The record shared between the user-interface thread, which edits it, and the upload
// thread, which copies it when it reaches a picture.
class LiveSettings
{
public:
    SettingsRecord snapshot() const
    {
        std::lock_guard lock(mutex_);
        return record_;
    }
    template <typename Edit> void edit(Edit &&change)
    {
        std::lock_guard lock(mutex_);
        change(record_);
    }
    void assign(const SettingsRecord &record)
    {
        std::lock_guard lock(mutex_);
        record_ = record;
    }

private:
    mutable std::mutex mutex_;
    SettingsRecord record_;
};

} // namespace tovrel
