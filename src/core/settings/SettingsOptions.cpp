#include "settings/SettingsOptions.h"

#include <algorithm>

namespace tovrel
{

int FilterIndex(int itemIndex)
{
    // List order is alphabetical for the user; the filter table keeps the resampler's order.
    static constexpr std::array<int, 7> filterOfItem = {3, 0, 2, 5, 6, 4, 1};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(filterOfItem.size()))
        return -1;
    return filterOfItem[static_cast<std::size_t>(itemIndex)];
}

using R = SettingsRecord;
using G = OptionGroup;
using F = OptionFit;

const std::array<OptionKey, 14> OptionKeys = {{
    {G::PictureModify, "PictureModify", F::OneOrZero, &R::modifyPicture, 0, 0, 1, nullptr},
    {G::Resize, "PictureResizeOption", F::ChoiceOrKeep, &R::resizeOption, 0, 0, 3, nullptr},
    {G::Resize, "PictureResizePredefined", F::IndexOrNone, &R::predefinedIndex, 2, 0,
     static_cast<int32_t>(PredefinedWidths.size()) - 1, nullptr},
    {G::Resize, "PictureResizeCustom", F::Clamp, &R::customWidth, 800, 1, 5000, nullptr},
    {G::Resize, "PictureResizePercentage", F::Clamp, &R::percentage, 50, 1, 100, nullptr},
    {G::Resize, "PictureResizeAlgorithm", F::IndexOrNone, &R::resizeAlgorithm, 2, 0,
     static_cast<int32_t>(ResizeAlgorithmNames.size()) - 1, nullptr},
    {G::Watermark, "WatermarkOption", F::ChoiceOrKeep, &R::watermarkOption, 0, 0, 1, nullptr},
    {G::Watermark, "WatermarkFile", F::PathOrDefault, &R::watermarkFile, 0, 0, 0, "watermarks/kestrin.png"},
    {G::Watermark, "WatermarkOffsetPoint", F::IndexOrNone, &R::watermarkCorner, 0, 0,
     static_cast<int32_t>(WatermarkCornerNames.size()) - 1, nullptr},
    {G::Watermark, "WatermarkXOffset", F::Clamp, &R::watermarkXOffset, 0, -100, 100, nullptr},
    {G::Watermark, "WatermarkYOffset", F::Clamp, &R::watermarkYOffset, 0, -100, 100, nullptr},
    {G::Border, "BorderOption", F::ChoiceOrKeep, &R::borderOption, 0, 0, 1, nullptr},
    {G::Border, "BorderFile", F::PathOrDefault, &R::borderFile, 0, 0, 0, "borders/black1white15.bmp"},
    {G::JPEGQuality, "JPEGQuality", F::Clamp, &R::jpegQuality, 95, 5, 100, nullptr},
}};

int32_t fitLoadedValue(const OptionKey &option, int32_t stored, int32_t current)
{
    switch (option.fit) {
    case F::OneOrZero:
        return stored == 1 ? 1 : 0;
    case F::ChoiceOrKeep:
        return stored >= option.min && stored <= option.max ? stored : current;
    case F::IndexOrNone:
        return stored >= option.min && stored <= option.max ? stored : -1;
    case F::Clamp:
        return std::clamp(stored, option.min, option.max);
    case F::PathOrDefault:
        break;
    }
    return current;
}

} // namespace tovrel
