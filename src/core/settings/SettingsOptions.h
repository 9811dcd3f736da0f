#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "settings/SettingsRecord.h"

namespace tovrel
{

// The eight widths of the predefined-size list, in list order.
inline constexpr std::array<int32_t, 8> PredefinedWidths = {1280, 1024, 800, 640, 448, 314, 160, 100};

// Entries of the resize-algorithm list, in list order.
inline constexpr std::array<const char *, 7> ResizeAlgorithmNames = {
    "Bell", "Box", "Hermite", "Lanczos", "Mitchell", "Spline", "Triangle"};

// Entries of the watermark corner list, in list order.
inline constexpr std::array<const char *, 4> WatermarkCornerNames = {
    "Left top corner", "Right top corner", "Left bottom corner", "Right Bottom corner"};

// The offsets that choosing a corner puts into the offset fields: 5 pixels inwards.
struct CornerOffset {
    int32_t x;
    int32_t y;
};
inline constexpr std::array<CornerOffset, 4> CornerOffsets = {{{5, 5}, {-5, 5}, {5, -5}, {-5, -5}}};

// The index into the resampler's filter table for an entry of the resize-algorithm list;
// -1 for an index outside the list, for which no filter is settled.
int FilterIndex(int itemIndex);

// The option groups, in the order the load and save sequences handle them.
enum class OptionGroup { PictureModify, Resize, Watermark, Border, JPEGQuality };

// How a stored number is put into its member when loaded.
enum class OptionFit {
    // Any value but 1 loads as 0: the "PictureModify" flag, where 1 means "No".
    OneOrZero,
    // A radio choice: a value naming no button leaves the member as it was; saving writes
    // nothing while no button is checked (-1).
    ChoiceOrKeep,
    // A list index: a value outside the list loads as -1 (no selection) and saves as -1.
    IndexOrNone,
    // An up-down or track-bar position: taken to the nearer bound.
    Clamp,
    // A file path: an empty text loads as the default file in the program folder.
    PathOrDefault,
};

// One key of the section "Settings", declared once: loading and saving both walk this table.
struct OptionKey {
    OptionGroup group;
    const char *key;
    OptionFit fit;
    std::variant<int32_t SettingsRecord::*, std::string SettingsRecord::*> member;
    int32_t defaultValue; // integers only
    int32_t min;          // ChoiceOrKeep, IndexOrNone, Clamp
    int32_t max;
    const char *defaultFile; // PathOrDefault: relative to the program folder
};

// Every option key in save order.
extern const std::array<OptionKey, 14> OptionKeys;

// The value a stored number loads as, given the member's current value; nullopt-like
// "keep" is returned as `current`.
int32_t fitLoadedValue(const OptionKey &option, int32_t stored, int32_t current);

} // namespace tovrel
