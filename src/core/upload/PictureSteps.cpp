#include "upload/PicturePreparation.h"

#include "platform/MulDiv.h"

#include <algorithm>
#include <filesystem>

namespace tovrel
{

int32_t PercentageWidth(int32_t pictureWidth, int32_t percentage)
{
    return std::max<int32_t>(1, mulDiv(pictureWidth, percentage, 100));
}

std::string JpegFileName(const std::string &fileName)
{
    // Only the last component's extension changes: a dot in a folder name stays.
    std::filesystem::path path(fileName);
    path.replace_extension(".jpg");
    return path.string();
}

} // namespace tovrel
