/*
 * Holds the table of every stored option and the rules that fit numbers between the store and a
 * SettingsRecord. Each row gives a group, the key name, a fit rule, the record member it fills,
 * three numbers and a text; loadStoredNumber and numberToSave use the second and third numbers as
 * the lowest and highest the rule keeps. optionKey finds a row by key, loadStoredNumber fits a
 * number read from the store into the record, and numberToSave gives the number to write back.
 */
#include "settings/SettingsOptions.h"

#include "upload/UploadOptions.h"

#include <stdexcept>

#include <algorithm>

namespace tovrel
{

// Turns the algorithm's place in the alphabetical list into the resampler's filter number: place 0
// gives filter 3, place 6 gives filter 1.
int FilterIndex(ResizeAlgorithm algorithm)
{
    // List order is alphabetical for the user; the filter table keeps the resampler's order.
    static constexpr std::array<int, 7> filterOfItem = {3, 0, 2, 5, 6, 4, 1};
    // One filter per algorithm name: a name added without its filter stops the build here.
    static_assert(filterOfItem.size() == ResizeAlgorithmNames.size());
    const auto item = static_cast<std::size_t>(storedNumber(algorithm));
    // A negative stored number converts to a very large size_t, so this one comparison also turns
    // it into -1.
    return item < filterOfItem.size() ? filterOfItem[item] : -1;
}

using R = SettingsRecord;
using G = OptionGroup;
using F = OptionFit;

const std::array<OptionKey, 29> OptionKeys = {{
    {G::PictureModify, "PictureModify", F::OneOrZero, numberMember<&R::modifyPicture>(),
     storedNumber(ModifyPicture::Yes), storedNumber(ModifyPicture::Yes), storedNumber(ModifyPicture::No),
     nullptr},
    {G::Resize, "PictureResizeOption", F::ChoiceOrKeep, numberMember<&R::resizeOption>(),
     storedNumber(ResizeOption::Original), storedNumber(ResizeOption::Original),
     storedNumber(ResizeOption::Percentage), nullptr},
    {G::Resize, "PictureResizePredefined", F::IndexOrNone, numberMember<&R::predefinedIndex>(), 2, 0,
     static_cast<int32_t>(PredefinedWidths.size()) - 1, nullptr},
    {G::Resize, "PictureResizeCustom", F::Clamp, numberMember<&R::customWidth>(), 800, 1, 5000, nullptr},
    {G::Resize, "PictureResizePercentage", F::Clamp, numberMember<&R::percentage>(), 50, 1, 100, nullptr},
    {G::Resize, "PictureResizeAlgorithm", F::IndexOrNone, numberMember<&R::resizeAlgorithm>(),
     storedNumber(ResizeAlgorithm::Hermite), storedNumber(ResizeAlgorithm::Bell),
     storedNumber(ResizeAlgorithm::Triangle), nullptr},
    {G::Watermark, "WatermarkOption", F::ChoiceOrKeep, numberMember<&R::watermarkOption>(),
     storedNumber(StepSwitch::Off), storedNumber(StepSwitch::Off), storedNumber(StepSwitch::On), nullptr},
    {G::Watermark, "WatermarkFile", F::PathOrDefault, &R::watermarkFile, 0, 0, 0, "watermarks/kestrin.png"},
    {G::Watermark, "WatermarkOffsetPoint", F::IndexOrNone, numberMember<&R::watermarkCorner>(),
     storedNumber(WatermarkCorner::LeftTop), storedNumber(WatermarkCorner::LeftTop),
     storedNumber(WatermarkCorner::RightBottom), nullptr},
    {G::Watermark, "WatermarkXOffset", F::Clamp, numberMember<&R::watermarkXOffset>(), 0, -100, 100, nullptr},
    {G::Watermark, "WatermarkYOffset", F::Clamp, numberMember<&R::watermarkYOffset>(), 0, -100, 100, nullptr},
    {G::Border, "BorderOption", F::ChoiceOrKeep, numberMember<&R::borderOption>(),
     storedNumber(StepSwitch::Off), storedNumber(StepSwitch::Off), storedNumber(StepSwitch::On), nullptr},
    {G::Border, "BorderFile", F::PathOrDefault, &R::borderFile, 0, 0, 0, "borders/black1white15.bmp"},
    {G::JPEGQuality, "JPEGQuality", F::Clamp, numberMember<&R::jpegQuality>(), 95, 5, 100, nullptr},
    // A stored number that names no format leaves the choice as it was.
    {G::JPEGQuality, "OutputFormat", F::ChoiceOrKeep, numberMember<&R::outputFormat>(),
     storedNumber(OutputFormat::Jpeg), storedNumber(OutputFormat::Jpeg), storedNumber(OutputFormat::Png),
     nullptr},
    {G::JPEGQuality, "WebPQuality", F::Clamp, numberMember<&R::webpQuality>(), 80, 1, 100, nullptr},
    {G::JPEGQuality, "AVIFQuality", F::Clamp, numberMember<&R::avifQuality>(), 60, 1, 100, nullptr},
    {G::JPEGQuality, "ConvertUnshownPictures", F::OneOrZero, numberMember<&R::convertUnshown>(), 1, 0, 1,
     nullptr},
    {G::Upload, "UploadRetries", F::Clamp, numberMember<&R::uploadRetries>(), UploadRetriesRange.defaultValue,
     UploadRetriesRange.min, UploadRetriesRange.max, nullptr},
    {G::Upload, "ParallelUploads", F::Clamp, numberMember<&R::parallelUploads>(),
     ParallelUploadsRange.defaultValue, ParallelUploadsRange.min, ParallelUploadsRange.max, nullptr},
    // Switches: 1 is on, any other number off.
    {G::Upload, "RemoveMetadata", F::OneOrZero, numberMember<&R::removeMetadata>(), 1, 0, 1, nullptr},
    {G::Upload, "AutoOrient", F::OneOrZero, numberMember<&R::autoOrient>(), 1, 0, 1, nullptr},
    {G::Upload, "ConfirmUpload", F::OneOrZero, numberMember<&R::confirmUpload>(), 0, 0, 1, nullptr},
    {G::Upload, "CopyLinksAfterCheckedRun", F::OneOrZero, numberMember<&R::copyLinksAfterCheckedRun>(), 0, 0,
     1, nullptr},
    {G::Upload, "CopyLinksAfterOneStepRun", F::OneOrZero, numberMember<&R::copyLinksAfterOneStepRun>(), 1, 0,
     1, nullptr},
    {G::Upload, "NotifyWhenRunEnds", F::OneOrZero, numberMember<&R::notifyWhenRunEnds>(), 1, 0, 1, nullptr},
    {G::Upload, "ClipboardKeepMinutes", F::Clamp, numberMember<&R::clipboardKeepMinutes>(), 10, 1, 1440,
     nullptr},
    {G::Upload, "ShowInTray", F::OneOrZero, numberMember<&R::showInTray>(), 1, 0, 1, nullptr},
    // The language the program speaks from its next start; empty follows the session's.
    {G::Upload, "Language", F::Text, &R::language, 0, 0, 0, nullptr},
}};

// A linear search over the 29 rows with an exact, case-sensitive comparison; an unknown key throws
// std::logic_error instead of giving a default.
const OptionKey &optionKey(std::string_view key)
{
    for (const OptionKey &option : OptionKeys) {
        if (key == option.key)
            return option;
    }
    throw std::logic_error("no settings key " + std::string(key));
}

void loadStoredNumber(const OptionKey &option, SettingsRecord &record, int32_t stored)
{
    // std::get throws std::bad_variant_access for a row whose member is not a NumberMember, such
    // as the file and language rows, so only numeric rows may be passed here.
    const NumberMember &member = std::get<NumberMember>(option.member);
    const bool inRange = stored >= option.min && stored <= option.max;
    switch (option.fit) {
    case F::OneOrZero:
        // Only the exact upper number survives; anything else becomes the lower one. PictureModify
        // has Yes as its lower and No as its upper number, so every stored number but No's loads
        // as Yes.
        member.set(record, stored == option.max ? option.max : option.min);
        break;
    case F::ChoiceOrKeep:
        // A number out of range leaves whatever the record already held for this member.
        if (inRange)
            member.set(record, stored);
        break;
    case F::IndexOrNone:
        // An out-of-range number is marked -1 instead: PictureResizePredefined read as -5 is below
        // its lowest, 0, and loads as -1.
        member.set(record, inRange ? stored : -1);
        break;
    case F::Clamp:
        // JPEGQuality stored as 150 loads as 100, and stored as 2 loads as 5.
        member.set(record, std::clamp(stored, option.min, option.max));
        break;
    case F::PathOrDefault:
    case F::Text:
        break;
    }
}

// Returns nothing only for a ChoiceOrKeep value outside its bounds; every other numeric row gives
// a number.
std::optional<int32_t> numberToSave(const OptionKey &option, const SettingsRecord &record)
{
    const int32_t value = std::get<NumberMember>(option.member).get(record);
    switch (option.fit) {
    case F::OneOrZero:
        // With bounds 0 and 1, a record value of 5 saves as 0 and 1 saves as 1.
        return value == option.max ? option.max : option.min;
    case F::ChoiceOrKeep:
        if (value >= option.min && value <= option.max)
            return value;
        return std::nullopt;
    case F::IndexOrNone:
    case F::Clamp:
    case F::PathOrDefault:
    case F::Text:
        break;
    }
    // IndexOrNone and Clamp values go out unchanged, -1 included; loadStoredNumber fits them again
    // when they are read back.
    return value;
}

} // namespace tovrel
