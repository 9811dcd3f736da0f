#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "settings/SettingsRecord.h"

namespace tovrel
{

// The eight widths of the predefined-size list, in list order.
inline constexpr std::array<int32_t, 8> PredefinedWidths = {1280, 1024, 800, 640, 448, 314, 160, 100};

// The number a stored choice is written as.
template <typename Choice> constexpr int32_t storedNumber(Choice choice)
{
    return static_cast<int32_t>(choice);
}

// Entries of the resize-algorithm list, in ResizeAlgorithm order.
inline constexpr std::array<const char *, 7> ResizeAlgorithmNames = {
    "Bell", "Box", "Hermite", "Lanczos", "Mitchell", "Spline", "Triangle"};
static_assert(ResizeAlgorithmNames.size() == storedNumber(ResizeAlgorithm::Triangle) + 1);

// Entries of the output format list, in OutputFormat order.
inline constexpr std::array<const char *, 4> OutputFormatNames = {"JPEG", "WebP", "AVIF", "PNG"};
static_assert(OutputFormatNames.size() == storedNumber(OutputFormat::Png) + 1);

// Entries of the watermark corner list, in WatermarkCorner order.
inline constexpr std::array<const char *, 4> WatermarkCornerNames = {
    "Left top corner", "Right top corner", "Left bottom corner", "Right Bottom corner"};
static_assert(WatermarkCornerNames.size() == storedNumber(WatermarkCorner::RightBottom) + 1);

// The offsets that choosing a corner puts into the offset fields: 5 pixels inwards.
struct CornerOffset {
    int32_t x;
    int32_t y;
};
inline constexpr std::array<CornerOffset, 4> CornerOffsets = {{{5, 5}, {-5, 5}, {5, -5}, {-5, -5}}};
static_assert(CornerOffsets.size() == WatermarkCornerNames.size());

// The index into the resampler's filter table for an entry of the resize-algorithm list;
// -1 for ResizeAlgorithm::None, for which no filter is settled.
int FilterIndex(ResizeAlgorithm algorithm);

// The option groups, in the order the load and save sequences handle them.
enum class OptionGroup { PictureModify, Resize, Watermark, Border, JPEGQuality, Upload };

// How a stored number is put into its member when loaded.
enum class OptionFit {
    // Any value but `max` loads as `min`, and saves so: the "PictureModify" flag, where 1
    // means "No" and anything else "Yes".
    OneOrZero,
    // A radio choice: a value naming no button leaves the member as it was; saving writes
    // nothing while no button is checked (Unset).
    ChoiceOrKeep,
    // A list index: a value outside the list loads as -1 (None, no selection) and saves as -1.
    IndexOrNone,
    // An up-down or track-bar position: taken to the nearer bound.
    Clamp,
    // A file path: an empty text loads as the default file in the program folder.
    PathOrDefault,
    // A text kept as it is; empty is the default.
    Text,
};

// A whole-number member of the record as the file sees it: its number, and setting it from a
// number that the key's fit has already brought to one of its values. This is where the
// choices' enums and the file's numbers meet.
struct NumberMember {
    int32_t (*get)(const SettingsRecord &);
    void (*set)(SettingsRecord &, int32_t);
};

template <auto Member> constexpr NumberMember numberMember()
{
    using Value = std::remove_cvref_t<decltype(std::declval<SettingsRecord &>().*Member)>;
    return {[](const SettingsRecord &r) { return static_cast<int32_t>(r.*Member); },
            [](SettingsRecord &r, int32_t number) { r.*Member = static_cast<Value>(number); }};
}

// One key of the section "Settings", declared once: loading and saving both walk this table.
struct OptionKey {
    OptionGroup group;
    const char *key;
    OptionFit fit;
    std::variant<NumberMember, std::string SettingsRecord::*> member;
    int32_t defaultValue; // numbers only
    int32_t min;          // OneOrZero: the value of every number but `max`
    int32_t max;
    const char *defaultFile; // PathOrDefault: relative to the program folder
};

// Every option key in save order.
extern const std::array<OptionKey, 29> OptionKeys;

// The row of `key` (a name of the table); a name not in it is a mistake in the program.
const OptionKey &optionKey(std::string_view key);

// Puts a number read for a numeric key into its member, as the key's fit says; a value
// that names no radio button leaves the member as it was.
void loadStoredNumber(const OptionKey &option, SettingsRecord &record, int32_t stored);

// The number saving writes for a numeric key; nullopt when the key is not written (a radio
// group with no button checked keeps its stored choice).
std::optional<int32_t> numberToSave(const OptionKey &option, const SettingsRecord &record);

} // namespace tovrel
