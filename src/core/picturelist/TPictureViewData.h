#pragma once

#include <cstdint>
#include <string>

namespace tovrel
{

// The record of one picture list row: the picture, its comment, its id and the state of the
// row's progress bar. The bar itself is painted by the view from these values.
struct TPictureViewData {
    std::string FileName; // full path, as given when the row was added
    std::string Comment;  // may hold line breaks
    int32_t Id = 0;       // unique among all rows ever added to the list

    int32_t MinValue = 0;
    int32_t MaxValue = 100;
    int32_t Progress = 0;

    // (Progress - MinValue) * 100 / (MaxValue - MinValue), truncated; 0 for an empty range.
    int percent() const;

    // Progress := v clamped to [MinValue, MaxValue].
    void setProgress(int64_t v);
    // Progress := clamp(Progress + d).
    void addProgress(int64_t d);
    // Refused (false, nothing changed) when v is below MinValue; otherwise MaxValue := v and
    // Progress is lowered to v when it was above it.
    [[nodiscard]] bool setMaxValue(int32_t v);
};

} // namespace tovrel
