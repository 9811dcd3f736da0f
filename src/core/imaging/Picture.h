#pragma once

#include "imaging/Bitmap.h"
#include "imaging/ImagingError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovrel
{

// 8-bit red, green, blue, alpha per pixel, top row first, no padding.
struct RgbaImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
};

// A decoded PNG as read: its header, palette and transparency, and the rows in the file's own
// sample format (so that it can be written anew in that format), plus 8-bit RGBA for drawing;
// or, for an 8-bit RGB picture without transparency read for the bitmap (decodePng), its
// pixels in `bitmap` and neither rows nor RGBA: its samples are the bitmap's bytes reordered.
struct PngImage {
    int32_t width = 0;
    int32_t height = 0;
    int colorType = 0; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    int bitDepth = 8;
    std::vector<uint8_t> palette;      // RGB triples
    std::vector<uint8_t> paletteAlpha; // tRNS of a palette picture
    bool hasTransparentSample = false; // tRNS of a grey or RGB picture
    uint16_t transparentSample[3] = {0, 0, 0};
    size_t rowBytes = 0;
    std::vector<uint8_t> rows; // height x rowBytes, native samples
    RgbaImage rgba;
    // All-or-nothing transparency through one colour: grey/RGB tRNS, or a palette whose
    // transparency marks exactly one entry. The colour is 0xRRGGBB.
    bool singleTransparentColor = false;
    uint32_t transparentColor = 0;
    Bitmap bitmap;
};

// A graphic of the multi-format pack: which coder read it, and its pixels.
enum class PackFormat {
    Tiff,
    Eps,
    Targa,
    Pcx,
    AliasWavefront,
    Sgi,
    Photoshop,
    PortablePixmap,
    PhotoCd,
    DrHalo,
    Png
};

// A format read through its own library (CodecModules.h): the file is sent as it is, or its
// pixels are encoded anew.
enum class ModernFormat { WebP, Avif, Heif, JpegXl };

// One graphic, as loaded from a file or left by a modification. Copies share the immutable
// decoded data, so a copy is cheap and a picture may be read from several threads at once.
class Picture
{
public:
    enum class GraphicKind { Bitmap, Jpeg, Png, Icon, Metafile, Pack, Modern };

    Picture(); // holds an empty bitmap: width and height 0
    explicit Picture(Bitmap bitmap);

    // Each decodes at once and throws ImagingError when the data is not a valid picture.
    static Picture fromJpeg(std::vector<uint8_t> fileBytes);
    static Picture fromPng(PngImage png);
    static Picture fromIcon(std::vector<uint8_t> fileBytes, RgbaImage rendered);
    // fileBytes are kept where the format's save sends the file's own bytes (TIFF, EPS).
    static Picture fromPack(PackFormat format, Bitmap decoded, std::vector<uint8_t> fileBytes = {});
    // The file's bytes are kept: an unmodified picture is sent as it is. `animated`: the file
    // is an animation and the pixels its first frame: RGBA when it has alpha, else the bitmap.
    static Picture fromModern(ModernFormat format, std::vector<uint8_t> fileBytes, RgbaImage rendered,
                              bool animated);
    static Picture fromModern(ModernFormat format, std::vector<uint8_t> fileBytes, Bitmap decoded,
                              bool animated);

    GraphicKind kind() const { return m_kind; }
    PackFormat packFormat() const { return m_packFormat; }
    ModernFormat modernFormat() const { return m_modernFormat; }
    // Only the first frame of an animation was read (Modern kind).
    bool animated() const { return m_animated; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    bool empty() const { return m_width < 1 || m_height < 1; }

    // The bytes of the graphic's own save: a JPEG's data as read, a PNG written anew, an
    // icon's or a Modern kind's data, a Targa written anew, a TIFF's or EPS's file bytes, a BMP file
    // otherwise.
    std::vector<uint8_t> save() const;

    // The picture as a 24-bit bitmap: a PNG or icon drawn onto white by its transparency,
    // a JPEG decoded. Throws ImagingError for a metafile, which has no renderer here.
    Bitmap toBitmap() const;
    // The graphic's own decoded bitmap for the kinds that hold one (bitmap, JPEG, pack, an
    // opaque picture of today's formats, an 8-bit RGB PNG without transparency), else
    // nullptr: lets a step read the pixels without the copy toBitmap makes.
    const Bitmap *decodedBitmap() const;
    // The pixels for a step that replaces them (setBitmap follows at once, also when the step
    // fails): the picture's own bitmap moved out when it is a bitmap no other picture shares,
    // else what toBitmap gives.
    Bitmap takeBitmap();

    // Draws the graphic onto target with its top-left corner at (x, y), clipped, by the
    // graphic's drawing rule (alpha blending, transparent colour, or a plain copy).
    void drawOnto(Bitmap &target, int32_t x, int32_t y) const;

    // Makes a copy of the bitmap the picture's graphic.
    void setBitmap(const Bitmap &bitmap);
    void setBitmap(Bitmap &&bitmap);

    // The JPEG kind's compressed data (empty for other kinds).
    const std::vector<uint8_t> &jpegData() const;
    const PngImage *png() const { return m_png.get(); }

private:
    GraphicKind m_kind = GraphicKind::Bitmap;
    PackFormat m_packFormat = PackFormat::Tiff;
    ModernFormat m_modernFormat = ModernFormat::WebP;
    bool m_animated = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::shared_ptr<const Bitmap> m_bitmap; // Bitmap, Jpeg (decoded), Pack, opaque Modern, plain RGB Png
    std::shared_ptr<const std::vector<uint8_t>> m_bytes; // Jpeg, Icon, Pack TIFF/EPS, Modern
    std::shared_ptr<const PngImage> m_png;
    std::shared_ptr<const RgbaImage> m_rgba; // Icon, Modern with alpha
};

using GraphicKind = Picture::GraphicKind;

// Draws 8-bit RGBA onto target: each byte becomes (s*a + d*(255 - a) + 255) div 256.
void drawRgba(Bitmap &target, const RgbaImage &image, int32_t x, int32_t y);

} // namespace tovrel
