/*
 * Builds and serves Picture values, each holding one graphic of a given kind. The from* factories
 * fill only the shared members that kind uses: a bitmap, the file's bytes, PNG data or RGBA.
 * setBitmap turns any picture into the Bitmap kind and clears the rest. save, toBitmap,
 * decodedBitmap and drawOnto switch on the kind and on whether a bitmap is held, using the RGBA or
 * PNG data when it is not. takeBitmap lets a modification step move the pixels out just before it
 * calls setBitmap.
 */
#include "imaging/Picture.h"

#include "imaging/detail/Codecs.h"

#include <algorithm>
#include <utility>

namespace tovrel
{

void drawRgba(Bitmap &target, const RgbaImage &image, int32_t x, int32_t y)
{
    // Clips the image to the target, in 64-bit so that x + width cannot overflow. Example: target
    // 100 wide, image 30 wide at x = -10 gives x0 = 0 and x1 = 20, so 20 pixels are drawn,
    // starting at image column x0 - x = 10. When no column overlaps, x0 >= x1 and no row is drawn.
    const int64_t x0 = std::max<int64_t>(0, x), y0 = std::max<int64_t>(0, y);
    const int64_t x1 = std::min<int64_t>(target.width(), int64_t(x) + image.width);
    const int64_t y1 = std::min<int64_t>(target.height(), int64_t(y) + image.height);
    for (int64_t ty = y0; ty < y1 && x0 < x1; ++ty)
        drawRgbaRow(target.row(int32_t(ty)) + x0 * 3,
                    image.pixels.data() + (size_t(ty - y) * size_t(image.width) + size_t(x0 - x)) * 4,
                    x1 - x0);
}

// Delegating makes an empty picture the Bitmap kind with a real, empty shared bitmap, so save and
// toBitmap always have a bitmap to dereference.
Picture::Picture() : Picture(Bitmap()) {}

Picture::Picture(Bitmap bitmap)
{
    setBitmap(std::move(bitmap));
}

Picture Picture::fromJpeg(std::vector<uint8_t> fileBytes)
{
    Bitmap decoded = codecs::decodeJpeg(fileBytes.data(), fileBytes.size());
    Picture p;
    p.m_kind = GraphicKind::Jpeg;
    p.m_width = decoded.width();
    p.m_height = decoded.height();
    p.m_bitmap = std::make_shared<Bitmap>(std::move(decoded));
    // Both the decoded pixels and the original bytes are kept: save returns the bytes unchanged
    // and jpegData finds them.
    p.m_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(fileBytes));
    return p;
}

Picture Picture::fromPng(PngImage png)
{
    Picture p;
    p.m_kind = GraphicKind::Png;
    p.m_width = png.width;
    p.m_height = png.height;
    // Held as a bitmap when read as one, else drawn from the RGBA on demand.
    p.m_bitmap = png.bitmap.empty() ? nullptr : std::make_shared<Bitmap>(std::exchange(png.bitmap, Bitmap()));
    // The bitmap was exchanged out first, so the stored PngImage holds its rows and RGBA but no
    // second copy of the bitmap.
    p.m_png = std::make_shared<const PngImage>(std::move(png));
    return p;
}

Picture Picture::fromIcon(std::vector<uint8_t> fileBytes, RgbaImage rendered)
{
    Picture p;
    p.m_kind = GraphicKind::Icon;
    p.m_width = rendered.width;
    p.m_height = rendered.height;
    p.m_rgba = std::make_shared<const RgbaImage>(std::move(rendered));
    p.m_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(fileBytes));
    return p;
}

Picture Picture::fromModern(ModernFormat format, std::vector<uint8_t> fileBytes, RgbaImage rendered,
                            bool animated)
{
    Picture p;
    p.m_kind = GraphicKind::Modern;
    p.m_modernFormat = format;
    p.m_animated = animated;
    p.m_width = rendered.width;
    p.m_height = rendered.height;
    p.m_rgba = std::make_shared<const RgbaImage>(std::move(rendered));
    p.m_bitmap.reset(); // drawn from the RGBA on demand
    p.m_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(fileBytes));
    return p;
}

Picture Picture::fromModern(ModernFormat format, std::vector<uint8_t> fileBytes, Bitmap decoded,
                            bool animated)
{
    Picture p;
    p.m_kind = GraphicKind::Modern;
    p.m_modernFormat = format;
    p.m_animated = animated;
    p.m_width = decoded.width();
    p.m_height = decoded.height();
    p.m_bitmap = std::make_shared<Bitmap>(std::move(decoded));
    p.m_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(fileBytes));
    return p;
}

Picture Picture::fromPack(PackFormat format, Bitmap decoded, std::vector<uint8_t> fileBytes)
{
    Picture p;
    p.m_kind = GraphicKind::Pack;
    p.m_packFormat = format;
    p.m_width = decoded.width();
    p.m_height = decoded.height();
    p.m_bitmap = std::make_shared<Bitmap>(std::move(decoded));
    // Every other pack format drops the bytes, so save encodes it anew as a Targa or a BMP.
    if (format == PackFormat::Tiff || format == PackFormat::Eps)
        p.m_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(fileBytes));
    return p;
}

const std::vector<uint8_t> &Picture::jpegData() const
{
    static const std::vector<uint8_t> none;
    // Other kinds get a function-static empty vector, so the returned reference stays valid.
    return m_kind == GraphicKind::Jpeg && m_bytes ? *m_bytes : none;
}

std::vector<uint8_t> Picture::save() const
{
    switch (m_kind) {
    case GraphicKind::Jpeg:
    case GraphicKind::Icon:
    case GraphicKind::Modern:
        return *m_bytes;
    case GraphicKind::Png:
        // A plain RGB PNG held as a bitmap is encoded from it. Any other PNG is written again from
        // its stored PngImage.
        return m_bitmap ? codecs::encodeRgbPng(*m_bitmap) : codecs::encodePng(*m_png);
    case GraphicKind::Metafile:
        throw ImagingError("Metafiles cannot be written");
    case GraphicKind::Pack:
        // TIFF and EPS have no writer of their own: they are sent as the file was.
        if (m_bytes)
            return *m_bytes;
        if (m_packFormat == PackFormat::Targa)
            return codecs::encodeTarga(*m_bitmap);
        return codecs::encodeBmp(*m_bitmap);
    case GraphicKind::Bitmap:
        break;
    }
    // The Bitmap kind leaves the switch and is written as a BMP.
    return codecs::encodeBmp(*m_bitmap);
}

Bitmap Picture::toBitmap() const
{
    switch (m_kind) {
    case GraphicKind::Png: {
        if (m_bitmap)
            return *m_bitmap;
        // The RGBA is blended onto a fresh bitmap of the picture's size. A PNG with one
        // all-or-nothing transparent colour also has that colour recorded on the result.
        Bitmap b(m_width, m_height);
        drawRgba(b, m_png->rgba, 0, 0);
        if (m_png->singleTransparentColor) {
            b.transparent = true;
            b.hasTransparentColor = true;
            b.transparentColor = m_png->transparentColor;
        }
        return b;
    }
    case GraphicKind::Modern:
        if (m_bitmap)
            return *m_bitmap;
        [[fallthrough]];
    case GraphicKind::Icon: {
        Bitmap b(m_width, m_height);
        drawRgba(b, *m_rgba, 0, 0);
        return b;
    }
    case GraphicKind::Metafile:
        throw ImagingError("Metafiles cannot be turned into a bitmap");
    default:
        return *m_bitmap;
    }
}

Bitmap Picture::takeBitmap()
{
    // Every bitmap is made non-const (see setBitmap), so moving it out of the const view is
    // sound; no other picture may share it then.
    if ((m_kind == GraphicKind::Bitmap || m_kind == GraphicKind::Modern) && m_bitmap.use_count() == 1)
        return std::move(const_cast<Bitmap &>(*m_bitmap));
    return toBitmap();
}

const Bitmap *Picture::decodedBitmap() const
{
    switch (m_kind) {
    case GraphicKind::Bitmap:
    case GraphicKind::Jpeg:
    case GraphicKind::Pack:
    case GraphicKind::Modern:
    case GraphicKind::Png:
        // Null for a PNG or Modern picture that holds only RGBA or PngImage data, even though its
        // kind is listed here.
        return m_bitmap.get();
    default:
        return nullptr;
    }
}

void Picture::drawOnto(Bitmap &target, int32_t x, int32_t y) const
{
    switch (m_kind) {
    case GraphicKind::Png:
        if (m_bitmap)
            drawBitmap(target, *m_bitmap, x, y); // opaque: drawing is copying
        else
            drawRgba(target, m_png->rgba, x, y);
        break;
    case GraphicKind::Modern:
        if (m_bitmap) {
            drawBitmap(target, *m_bitmap, x, y);
            break;
        }
        [[fallthrough]];
    case GraphicKind::Icon:
        drawRgba(target, *m_rgba, x, y);
        break;
    case GraphicKind::Metafile:
        throw ImagingError("Metafiles cannot be drawn");
    default:
        drawBitmap(target, *m_bitmap, x, y);
        break;
    }
}

void Picture::setBitmap(const Bitmap &bitmap)
{
    // Copies the bitmap, then takes the moving path.
    setBitmap(Bitmap(bitmap));
}

void Picture::setBitmap(Bitmap &&bitmap)
{
    // The shared bitmap is allocated before any member changes, so a failed allocation leaves the
    // picture as it was.
    auto shared = std::make_shared<Bitmap>(std::move(bitmap));
    m_kind = GraphicKind::Bitmap;
    m_width = shared->width();
    m_height = shared->height();
    m_bitmap = std::move(shared);
    // Clearing the other kinds' data stops a later save from sending stale file bytes or PNG data.
    // m_packFormat and m_modernFormat stay, but the Bitmap kind does not read them.
    m_bytes.reset();
    m_png.reset();
    m_rgba.reset();
    m_animated = false;
}

} // namespace tovrel
