#include "imaging/JpegEncoder.h"

#include "imaging/detail/Codecs.h"

#include <algorithm>

namespace tovrel
{

std::vector<uint8_t> PictureToJPEG(const Picture &picture, int quality)
{
    if (picture.kind() == GraphicKind::Jpeg)
        return picture.jpegData();
    if (picture.empty())
        return {};
    return codecs::encodeJpeg(picture.toBitmap(), std::clamp(quality, 5, 100));
}

} // namespace tovrel
