#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace tovrel
{

// The live option values: one member per option of "setings.ini", written by the settings
// dialog's controls as they change and read by the upload job as a snapshot.
// Radio groups hold the index of the checked button, -1 while none is checked; list
// choices hold the selected item index, -1 when nothing is selected. The initial values
// are those the dialog shows before any setting is loaded.
struct SettingsRecord {
    int32_t modifyPicture = -1;    // 0 "Yes", 1 "No"
    int32_t resizeOption = -1;     // 0 original, 1 predefined, 2 custom, 3 percentage
    int32_t predefinedIndex = -1;  // into PredefinedWidths
    int32_t customWidth = 1;       // 1..5000
    int32_t percentage = 1;        // 1..100
    int32_t resizeAlgorithm = 2;   // item index of the filter list ("Hermite")
    int32_t watermarkOption = -1;  // 0 none, 1 use the selected watermark
    std::string watermarkFile;     // UTF-8 path
    int32_t watermarkCorner = -1;  // 0 left top .. 3 right bottom
    int32_t watermarkXOffset = -5; // -100..100
    int32_t watermarkYOffset = -5; // -100..100
    int32_t borderOption = -1;     // 0 none, 1 use the selected border
    std::string borderFile;        // UTF-8 path
    int32_t jpegQuality = 5;       // 5..100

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
