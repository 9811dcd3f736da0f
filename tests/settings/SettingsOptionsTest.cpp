// The key table's mapping between the numbers "setings.ini" holds and the record's choices,
// without a file: what each stored number loads as, and what each choice saves as.
#include "settings/SettingsOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tovrel;

namespace
{

struct LoadCase {
    const char *key;
    int32_t stored;
    SettingsRecord before; // the record as the dialog shows it before loading
    SettingsRecord after;
};

struct SaveCase {
    const char *key;
    SettingsRecord record;
    std::optional<int32_t> written; // nullopt: the key is not written
};

} // namespace

TEST(OptionKeyTable, StoredNumbersLoadAsTheirChoicesAndOthersFallBack)
{
    using M = ModifyPicture;
    using O = ResizeOption;
    using A = ResizeAlgorithm;
    using S = StepSwitch;
    using C = WatermarkCorner;
    const LoadCase cases[] = {
        {"PictureModify", 0, {}, {.modifyPicture = M::Yes}},
        {"PictureModify", 1, {}, {.modifyPicture = M::No}},
        // Only 1 means "No"; every other number is "Yes".
        {"PictureModify", 2, {.modifyPicture = M::No}, {.modifyPicture = M::Yes}},
        {"PictureModify", -1, {}, {.modifyPicture = M::Yes}},
        {"PictureResizeOption", 0, {}, {.resizeOption = O::Original}},
        {"PictureResizeOption", 1, {}, {.resizeOption = O::Predefined}},
        {"PictureResizeOption", 2, {}, {.resizeOption = O::Custom}},
        {"PictureResizeOption", 3, {}, {.resizeOption = O::Percentage}},
        // A number naming no radio button leaves the group as it was, also with none checked.
        {"PictureResizeOption", 4, {.resizeOption = O::Custom}, {.resizeOption = O::Custom}},
        {"PictureResizeOption", -1, {}, {.resizeOption = O::Unset}},
        {"WatermarkOption", 0, {}, {.watermarkOption = S::Off}},
        {"WatermarkOption", 1, {}, {.watermarkOption = S::On}},
        {"WatermarkOption", 2, {.watermarkOption = S::On}, {.watermarkOption = S::On}},
        {"BorderOption", 1, {}, {.borderOption = S::On}},
        {"BorderOption", -1, {.borderOption = S::Off}, {.borderOption = S::Off}},
        {"PictureResizeAlgorithm", 0, {}, {.resizeAlgorithm = A::Bell}},
        {"PictureResizeAlgorithm", 3, {}, {.resizeAlgorithm = A::Lanczos}},
        {"PictureResizeAlgorithm", 6, {}, {.resizeAlgorithm = A::Triangle}},
        // A number outside a list selects nothing.
        {"PictureResizeAlgorithm", 7, {}, {.resizeAlgorithm = A::None}},
        {"PictureResizeAlgorithm", -2, {}, {.resizeAlgorithm = A::None}},
        {"WatermarkOffsetPoint", 0, {}, {.watermarkCorner = C::LeftTop}},
        {"WatermarkOffsetPoint", 1, {}, {.watermarkCorner = C::RightTop}},
        {"WatermarkOffsetPoint", 2, {}, {.watermarkCorner = C::LeftBottom}},
        {"WatermarkOffsetPoint", 3, {}, {.watermarkCorner = C::RightBottom}},
        {"WatermarkOffsetPoint", 4, {.watermarkCorner = C::RightTop}, {.watermarkCorner = C::None}},
        {"OutputFormat", 1, {}, {.outputFormat = OutputFormat::WebP}},
        {"OutputFormat", 3, {}, {.outputFormat = OutputFormat::Png}},
        // A format this build does not know keeps the choice: JPEG unless another was loaded.
        {"OutputFormat", 4, {}, {.outputFormat = OutputFormat::Jpeg}},
        {"OutputFormat", -1, {.outputFormat = OutputFormat::Avif}, {.outputFormat = OutputFormat::Avif}},
        {"WebPQuality", 0, {}, {.webpQuality = 1}},
        {"AVIFQuality", 250, {}, {.avifQuality = 100}},
        {"ConvertUnshownPictures", 0, {}, {.convertUnshown = false}},
        {"ConvertUnshownPictures", 1, {.convertUnshown = false}, {.convertUnshown = true}},
    };
    for (const LoadCase &c : cases) {
        SettingsRecord record = c.before;
        loadStoredNumber(optionKey(c.key), record, c.stored);
        EXPECT_TRUE(record == c.after) << c.key << "=" << c.stored;
    }
}

TEST(OptionKeyTable, ChoicesSaveAsTheirNumbers)
{
    const SaveCase cases[] = {
        {"PictureModify", {.modifyPicture = ModifyPicture::No}, 1},
        {"PictureModify", {.modifyPicture = ModifyPicture::Yes}, 0},
        {"PictureModify", {.modifyPicture = ModifyPicture::Unset}, 0},
        {"PictureResizeOption", {.resizeOption = ResizeOption::Percentage}, 3},
        // With no radio button checked the stored choice is kept.
        {"PictureResizeOption", {.resizeOption = ResizeOption::Unset}, std::nullopt},
        {"WatermarkOption", {.watermarkOption = StepSwitch::On}, 1},
        {"WatermarkOption", {.watermarkOption = StepSwitch::Unset}, std::nullopt},
        {"BorderOption", {.borderOption = StepSwitch::Off}, 0},
        {"PictureResizeAlgorithm", {.resizeAlgorithm = ResizeAlgorithm::Spline}, 5},
        {"PictureResizeAlgorithm", {.resizeAlgorithm = ResizeAlgorithm::None}, -1},
        {"WatermarkOffsetPoint", {.watermarkCorner = WatermarkCorner::LeftBottom}, 2},
        {"WatermarkOffsetPoint", {.watermarkCorner = WatermarkCorner::None}, -1},
        {"OutputFormat", {.outputFormat = OutputFormat::Avif}, 2},
        {"ConvertUnshownPictures", {.convertUnshown = false}, 0},
    };
    for (const SaveCase &c : cases)
        EXPECT_EQ(numberToSave(optionKey(c.key), c.record), c.written) << c.key;
}

TEST(OptionKeyTable, EveryNumericDefaultLoadsAndSavesAsItself)
{
    for (const OptionKey &option : OptionKeys) {
        if (!std::holds_alternative<NumberMember>(option.member))
            continue;
        SettingsRecord record;
        loadStoredNumber(option, record, option.defaultValue);
        EXPECT_EQ(numberToSave(option, record), option.defaultValue) << option.key;
    }
}
