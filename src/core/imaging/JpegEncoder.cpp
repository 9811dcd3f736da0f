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
    quality = JpegQuality(quality);
    // A picture that holds its bitmap is encoded from it, without the copy toBitmap makes.
    if (const Bitmap *bitmap = picture.decodedBitmap())
        return codecs::encodeJpeg(*bitmap, quality);
    return codecs::encodeJpeg(picture.toBitmap(), quality);
}

int JpegQuality(int quality)
{
    return std::clamp(quality, 5, 100);
}

} // namespace tovrel
