// libpng reports errors by longjmp to png_jmpbuf; the functions holding that setjmp keep no
// object with a destructor alive across libpng calls other than those owned by the caller.
#include "imaging/detail/Codecs.h"
#include "platform/TranslationMark.h"

#include <algorithm>
#include <cstring>

#include <png.h>

namespace tovrel::codecs
{

namespace
{

struct Reader {
    const uint8_t *data;
    size_t size;
    size_t pos;
};

// Copies the next length bytes for libpng and advances pos. The check compares against the bytes
// still left, so a cut-off file ends in png_error, which jumps to the setjmp in decodeInto instead
// of returning here.
void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto *r = static_cast<Reader *>(png_get_io_ptr(png));
    if (length > r->size - r->pos)
        png_error(png, "PNG data ends early");
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
}

// Warnings are dropped; only an error stops a read or a write.
void ignoreWarning(png_structp, png_const_charp) {}

// A fixed buffer, so that keeping an error message allocates nothing while a longjmp is pending.
// The states are built with {}, which zeroes it, so an empty text means no message was stored.
struct ErrorText {
    char text[200];
};

// Keeps at most 199 characters of the message; the last byte stays zero from the zeroed state, so
// the text is always terminated. It never returns: png_longjmp resumes at the setjmp in decodeInto
// or encodeInto.
void storeError(png_structp png, png_const_charp message)
{
    auto *e = static_cast<ErrorText *>(png_get_error_ptr(png));
    std::strncpy(e->text, message, sizeof e->text - 1);
    png_longjmp(png, 1);
}

// Samples per pixel. Palette pictures count one (the index), as gray does.
int channelsOf(int colorType)
{
    switch (colorType) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// The sample at index i of a row of samples of the given bit depth.
inline unsigned sampleAt(const uint8_t *row, size_t i, int depth)
{
    switch (depth) {
    case 16:
        return unsigned(row[2 * i]) << 8 | row[2 * i + 1];
    case 8:
        return row[i];
    // Below eight bits, samples are packed from the most significant bit down. Example: depth 2, i
    // = 5 gives bit 10, so byte 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
    default: {
        const size_t bit = i * size_t(depth);
        return (row[bit / 8] >> (8 - depth - int(bit % 8))) & ((1u << depth) - 1);
    }
    }
}

// Stretches a sample to 0..255. 16-bit keeps the high byte; lower depths scale, e.g. depth 4, v =
// 7 gives 7 * 255 / 15 = 119.
inline uint8_t to8(unsigned v, int depth)
{
    if (depth == 16)
        return uint8_t(v >> 8);
    if (depth == 8)
        return uint8_t(v);
    return uint8_t(v * 255 / ((1u << depth) - 1));
}

// Expands the unpacked rows (rows, rowBytes) into 8-bit RGBA. i is the index of the pixel's first
// sample within its row.
void makeRgba(PngImage &p)
{
    RgbaImage &out = p.rgba;
    out.width = p.width;
    out.height = p.height;
    out.pixels.resize(size_t(p.width) * size_t(p.height) * 4);
    const int ch = channelsOf(p.colorType);
    const size_t entries = p.palette.size() / 3;
    uint8_t *o = out.pixels.data();
    for (int32_t y = 0; y < p.height; ++y) {
        const uint8_t *row = p.rows.data() + size_t(y) * p.rowBytes;
        for (int32_t x = 0; x < p.width; ++x, o += 4) {
            const size_t i = size_t(x) * size_t(ch);
            switch (p.colorType) {
            case PNG_COLOR_TYPE_GRAY: {
                const unsigned v = sampleAt(row, i, p.bitDepth);
                o[0] = o[1] = o[2] = to8(v, p.bitDepth);
                // The key is compared with the raw sample before scaling, so a 16-bit key matches
                // only its exact value.
                o[3] = p.hasTransparentSample && v == p.transparentSample[0] ? 0 : 255;
                break;
            }
            case PNG_COLOR_TYPE_RGB: {
                const unsigned r = sampleAt(row, i, p.bitDepth), g = sampleAt(row, i + 1, p.bitDepth),
                               b = sampleAt(row, i + 2, p.bitDepth);
                o[0] = to8(r, p.bitDepth);
                o[1] = to8(g, p.bitDepth);
                o[2] = to8(b, p.bitDepth);
                o[3] = p.hasTransparentSample && r == p.transparentSample[0] && g == p.transparentSample[1] &&
                               b == p.transparentSample[2]
                           ? 0
                           : 255;
                break;
            }
            case PNG_COLOR_TYPE_PALETTE: {
                const unsigned index = sampleAt(row, i, p.bitDepth);
                if (index >= entries) {
                    o[0] = o[1] = o[2] = 0; // out-of-range index: black, as libpng's readers do
                } else {
                    std::memcpy(o, p.palette.data() + index * 3, 3);
                }
                // Entries past the tRNS count are opaque.
                o[3] = index < p.paletteAlpha.size() ? p.paletteAlpha[index] : 255;
                break;
            }
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                o[0] = o[1] = o[2] = to8(sampleAt(row, i, p.bitDepth), p.bitDepth);
                o[3] = to8(sampleAt(row, i + 1, p.bitDepth), p.bitDepth);
                break;
            // Gray with alpha and RGB with alpha are the only color types left here; this is the
            // four-sample one.
            default:
                for (int c = 0; c < 4; ++c)
                    o[c] = to8(sampleAt(row, i + size_t(c), p.bitDepth), p.bitDepth);
                break;
            }
        }
    }
}

// Sets a 0xRRGGBB colour when transparency is a single exact colour. That is either the tRNS key
// for gray or RGB, or a palette in which one entry is fully transparent and every other is opaque.
void findSingleTransparentColor(PngImage &p)
{
    if (p.colorType == PNG_COLOR_TYPE_GRAY && p.hasTransparentSample) {
        const unsigned v = to8(p.transparentSample[0], p.bitDepth);
        p.singleTransparentColor = true;
        p.transparentColor = v << 16 | v << 8 | v;
    } else if (p.colorType == PNG_COLOR_TYPE_RGB && p.hasTransparentSample) {
        p.singleTransparentColor = true;
        p.transparentColor = uint32_t(to8(p.transparentSample[0], p.bitDepth)) << 16 |
                             uint32_t(to8(p.transparentSample[1], p.bitDepth)) << 8 |
                             to8(p.transparentSample[2], p.bitDepth);
    } else if (p.colorType == PNG_COLOR_TYPE_PALETTE && !p.paletteAlpha.empty()) {
        int transparent = -1;
        for (size_t i = 0; i < p.paletteAlpha.size(); ++i) {
            if (p.paletteAlpha[i] == 255)
                continue;
            if (p.paletteAlpha[i] != 0 || transparent >= 0)
                return; // partial alpha or several transparent entries: blended by alpha
            transparent = int(i);
        }
        // The transparent index must also name a palette entry.
        if (transparent >= 0 && size_t(transparent) * 3 + 2 < p.palette.size()) {
            const uint8_t *c = p.palette.data() + transparent * 3;
            p.singleTransparentColor = true;
            p.transparentColor = uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
        }
    }
}

// Everything that crosses libpng calls is held here, in an object the caller owns. decodeInto's
// own frame then holds nothing with a destructor when a longjmp unwinds it.
struct DecodeState {
    png_structp png;
    png_infop info;
    ErrorText error;
    Reader reader;
    PngImage *out;
    PngPixels pixels;
    const char *sizeError;
    std::vector<png_bytep> rowPointers;
};

// Returns false on any failure. sizeError is set only for a picture that is too large; other
// failures leave their text in error, written by storeError.
bool decodeInto(DecodeState &s)
{
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.error, storeError, ignoreWarning);
    if (!s.png)
        return false;
    s.info = png_create_info_struct(s.png);
    if (!s.info) {
        png_destroy_read_struct(&s.png, nullptr, nullptr);
        return false;
    }
    // Every later png_error, including the ones raised in readFromMemory and below, lands here
    // with a nonzero result. What was already written into *s.out stays as it is.
    if (setjmp(png_jmpbuf(s.png))) {
        png_destroy_read_struct(&s.png, &s.info, nullptr);
        return false;
    }
    png_set_read_fn(s.png, &s.reader, readFromMemory);
    png_read_info(s.png, s.info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(s.png, s.info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
    // Checked in 64 bits before any row is allocated, so w * h cannot overflow.
    if (uint64_t(w) * h > uint64_t(MaxPicturePixels)) {
        s.sizeError = QT_TRANSLATE_NOOP("tovrel::RowReason", "PNG picture larger than 2^28 pixels");
        png_destroy_read_struct(&s.png, &s.info, nullptr);
        return false;
    }
    PngImage &p = *s.out;
    p.width = int32_t(w);
    p.height = int32_t(h);
    p.bitDepth = depth;
    p.colorType = colorType;
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_PLTE(s.png, s.info, &palette, &entries)) {
        p.palette.resize(size_t(entries) * 3);
        for (int i = 0; i < entries; ++i) {
            p.palette[size_t(i) * 3] = palette[i].red;
            p.palette[size_t(i) * 3 + 1] = palette[i].green;
            p.palette[size_t(i) * 3 + 2] = palette[i].blue;
        }
    }
    // A palette picture needs its PLTE; png_error jumps back to the setjmp above.
    if (colorType == PNG_COLOR_TYPE_PALETTE && p.palette.empty())
        png_error(s.png, "Palette picture without a palette");
    png_bytep trans = nullptr;
    int transCount = 0;
    png_color_16p transColor = nullptr;
    if (png_get_tRNS(s.png, s.info, &trans, &transCount, &transColor)) {
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            // tRNS may give fewer alphas than there are palette entries; makeRgba treats the rest
            // as opaque.
            p.paletteAlpha.assign(trans, trans + transCount);
        } else if (transColor) {
            p.hasTransparentSample = true;
            if (colorType == PNG_COLOR_TYPE_GRAY) {
                p.transparentSample[0] = transColor->gray;
            } else {
                p.transparentSample[0] = transColor->red;
                p.transparentSample[1] = transColor->green;
                p.transparentSample[2] = transColor->blue;
            }
        }
    }
    // With interlace handling on, png_read_image runs every pass, so each row ends up whole.
    png_set_interlace_handling(s.png);
    s.rowPointers.resize(h);
    // For 8-bit RGB with no key, pixels are decoded straight into the Bitmap's rows, blue first,
    // and makeRgba is skipped. decodePng tells this case apart by the bitmap not being empty.
    if (s.pixels == PngPixels::BitmapWhenPlainRgb && colorType == PNG_COLOR_TYPE_RGB && depth == 8 &&
        !p.hasTransparentSample) {
        png_set_bgr(s.png);
        // The transforms must be set before png_read_update_info so that the row layout reflects
        // them.
        png_read_update_info(s.png, s.info);
        p.bitmap = Bitmap(p.width, p.height, Bitmap::Unfilled{});
        for (png_uint_32 y = 0; y < h; ++y)
            s.rowPointers[y] = p.bitmap.row(int32_t(y));
    } else {
        png_read_update_info(s.png, s.info);
        // The row length after the transforms, e.g. 100 pixels of 4-bit gray take 50 bytes, and of
        // 16-bit RGBA take 800.
        p.rowBytes = png_get_rowbytes(s.png, s.info);
        p.rows.resize(p.rowBytes * h);
        for (png_uint_32 y = 0; y < h; ++y)
            s.rowPointers[y] = p.rows.data() + size_t(y) * p.rowBytes;
    }
    png_read_image(s.png, s.rowPointers.data());
    png_read_end(s.png, nullptr);
    png_destroy_read_struct(&s.png, &s.info, nullptr);
    return true;
}

struct Writer {
    std::vector<uint8_t> *out;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto *w = static_cast<Writer *>(png_get_io_ptr(png));
    w->out->insert(w->out->end(), data, data + length);
}

// The output is already in memory, so there is nothing to flush.
void flushNothing(png_structp) {}

struct EncodeState {
    png_structp png;
    png_infop info;
    ErrorText error;
    Writer writer;
    const Bitmap *bgr; // the rows, blue first, instead of the image's own
};

// Mirrors decodeInto: a non-interlaced header from p, then PLTE and tRNS when present, then the
// rows from p.rows or from s.bgr.
bool encodeInto(EncodeState &s, const PngImage &p)
{
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s.error, storeError, ignoreWarning);
    if (!s.png)
        return false;
    s.info = png_create_info_struct(s.png);
    if (!s.info) {
        png_destroy_write_struct(&s.png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(s.png))) {
        png_destroy_write_struct(&s.png, &s.info);
        return false;
    }
    png_set_write_fn(s.png, &s.writer, writeToMemory, flushNothing);
    png_set_IHDR(s.png, s.info, png_uint_32(p.width), png_uint_32(p.height), p.bitDepth, p.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    // At most 256 entries are written, which is what the palette array holds.
    const int entries = int(std::min<size_t>(p.palette.size() / 3, 256));
    for (int i = 0; i < entries; ++i)
        palette[i] = {p.palette[size_t(i) * 3], p.palette[size_t(i) * 3 + 1], p.palette[size_t(i) * 3 + 2]};
    if (entries > 0)
        png_set_PLTE(s.png, s.info, palette, entries);
    if (!p.paletteAlpha.empty()) {
        png_set_tRNS(s.png, s.info, p.paletteAlpha.data(), int(std::min<size_t>(p.paletteAlpha.size(), 256)),
                     nullptr);
    } else if (p.hasTransparentSample) {
        // Both gray and red take sample 0; libpng reads the field that matches the color type.
        png_color_16 c{};
        c.gray = p.transparentSample[0];
        c.red = p.transparentSample[0];
        c.green = p.transparentSample[1];
        c.blue = p.transparentSample[2];
        png_set_tRNS(s.png, s.info, nullptr, 0, &c);
    }
    png_write_info(s.png, s.info);
    // Set after the header, so it swaps only the pixel rows that follow.
    if (s.bgr)
        png_set_bgr(s.png);
    for (int32_t y = 0; y < p.height; ++y)
        png_write_row(s.png, s.bgr ? s.bgr->row(y) : p.rows.data() + size_t(y) * p.rowBytes);
    png_write_end(s.png, nullptr);
    png_destroy_write_struct(&s.png, &s.info);
    return true;
}

} // namespace

// Fewer than 8 bytes is never a PNG.
bool hasPngSignature(const uint8_t *data, size_t size)
{
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

// Throws ImagingError with the size message, with libpng's text, or with a generic text when
// libpng left none.
PngImage decodePng(const uint8_t *data, size_t size, PngPixels pixels)
{
    if (!hasPngSignature(data, size))
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Not a PNG file"));
    PngImage image;
    DecodeState state{};
    state.reader = {data, size, 0};
    state.out = &image;
    state.pixels = pixels;
    if (!decodeInto(state)) {
        if (state.sizeError)
            throw ImagingError(state.sizeError);
        throw ImagingError(std::string("PNG: ") +
                           (state.error.text[0] ? state.error.text : "cannot be read"));
    }
    // In the bitmap case rgba stays empty and no transparent colour is looked for.
    if (!image.bitmap.empty())
        return image;
    makeRgba(image);
    findSingleTransparentColor(image);
    return image;
}

namespace
{

// If encodeInto fails before libpng stored a message, the text is empty and the error reads only
// "PNG encoder: ".
std::vector<uint8_t> encode(const PngImage &png, const Bitmap *bgr)
{
    std::vector<uint8_t> bytes;
    EncodeState state{};
    state.writer.out = &bytes;
    state.bgr = bgr;
    if (!encodeInto(state, png))
        throw ImagingError(std::string("PNG encoder: ") + state.error.text);
    return bytes;
}

} // namespace

std::vector<uint8_t> encodePng(const PngImage &png)
{
    return encode(png, nullptr);
}

// Only the header fields are filled in; rows and rowBytes stay empty because encodeInto takes
// every row from the bitmap instead.
std::vector<uint8_t> encodeRgbPng(const Bitmap &bitmap)
{
    PngImage header;
    header.width = bitmap.width();
    header.height = bitmap.height();
    header.colorType = PNG_COLOR_TYPE_RGB;
    header.bitDepth = 8;
    return encode(header, &bitmap);
}

} // namespace tovrel::codecs
