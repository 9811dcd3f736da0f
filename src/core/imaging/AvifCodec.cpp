// Built as a module of its own, loaded on first use (see CodecModules.h).
#include "imaging/CodecModules.h"
#include "imaging/Yuv420.h"
#include "platform/TranslationMark.h"

#include <avif/avif.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace tovrel::codecs
{

namespace
{

int workerThreads()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void check(avifResult result, const char *what)
{
    if (result != AVIF_RESULT_OK)
        throw ImagingError(std::string(what) + ": " + avifResultToString(result));
}

// The turn (anticlockwise quarter turns) and then the mirror the container asks for: the
// picture as the format says it is shown. Crop and aspect boxes are left alone.
RgbaImage transformed(RgbaImage in, const avifImage &image)
{
    const int turns = image.transformFlags & AVIF_TRANSFORM_IROT ? image.irot.angle & 3 : 0;
    const int mirror = image.transformFlags & AVIF_TRANSFORM_IMIR ? int(image.imir.mode) : -1;
    if (turns == 0 && mirror < 0)
        return in;
    const int32_t w = in.width, h = in.height;
    RgbaImage out;
    out.width = turns % 2 ? h : w;
    out.height = turns % 2 ? w : h;
    out.pixels.resize(in.pixels.size());
    const auto *src = reinterpret_cast<const uint32_t *>(in.pixels.data());
    auto *dst = reinterpret_cast<uint32_t *>(out.pixels.data());
    for (int32_t y = 0; y < out.height; ++y)
        for (int32_t x = 0; x < out.width; ++x) {
            int32_t dx = x, dy = y; // the shown pixel, before the mirror
            if (mirror == 0)
                dy = out.height - 1 - y;
            else if (mirror == 1)
                dx = out.width - 1 - x;
            int32_t sx = dx, sy = dy; // the stored pixel it comes from
            switch (turns) {
            case 1: // anticlockwise: the stored top row becomes the left column, from the bottom
                sx = w - 1 - dy;
                sy = dx;
                break;
            case 2:
                sx = w - 1 - dx;
                sy = h - 1 - dy;
                break;
            case 3:
                sx = dy;
                sy = h - 1 - dx;
                break;
            default:
                break;
            }
            dst[size_t(y) * size_t(out.width) + size_t(x)] = src[size_t(sy) * size_t(w) + size_t(sx)];
        }
    return out;
}

// The primary picture (an image sequence's first frame), turned and mirrored as the file asks.
bool decode(const uint8_t *data, size_t size, const ModernReadLimits &limits, ModernDecoded &out,
            std::string &error)
{
    return guarded(error, [&] {
        const std::unique_ptr<avifDecoder, void (*)(avifDecoder *)> decoder(avifDecoderCreate(),
                                                                            avifDecoderDestroy);
        if (!decoder)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the AVIF reader"));
        // libavif refuses larger pictures and longer sequences itself, before decoding; the
        // caller's own pixel limit is checked once the header is read.
        decoder->imageSizeLimit =
            uint32_t(std::min<uint64_t>(MaxPicturePixels, AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
        decoder->imageCountLimit = limits.frames;
        decoder->maxThreads = workerThreads();
        decoder->ignoreExif = AVIF_TRUE;
        decoder->ignoreXMP = AVIF_TRUE;
        check(avifDecoderSetIOMemory(decoder.get(), data, size), "AVIF file");
        check(avifDecoderParse(decoder.get()), QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged AVIF file"));
        const avifImage *header = decoder->image;
        if (const char *refusal = modernSizeRefusal(header->width, header->height, limits))
            throw ImagingError(refusal);
        check(avifDecoderNextImage(decoder.get()),
              QT_TRANSLATE_NOOP("tovrel::RowReason", "The AVIF picture does not decode"));
        avifImage *image = decoder->image;
        out.hasAlpha = decoder->alphaPresent != 0;
        out.animated = decoder->imageCount > 1;
        avifRGBImage rgb;
        avifRGBImageSetDefaults(&rgb, image);
        rgb.depth = 8;
        if (!out.hasAlpha && !(image->transformFlags & (AVIF_TRANSFORM_IROT | AVIF_TRANSFORM_IMIR))) {
            // Upright and opaque: converted straight into the bitmap's rows.
            out.bitmap = Bitmap(int32_t(image->width), int32_t(image->height), Bitmap::Unfilled{});
            rgb.format = AVIF_RGB_FORMAT_BGR;
            rgb.pixels = out.bitmap.data();
            rgb.rowBytes = uint32_t(out.bitmap.stride());
            check(avifImageYUVToRGB(image, &rgb),
                  QT_TRANSLATE_NOOP("tovrel::RowReason", "The AVIF picture's colours do not convert"));
            return;
        }
        out.rgba.width = int32_t(image->width);
        out.rgba.height = int32_t(image->height);
        out.rgba.pixels.resize(size_t(image->width) * image->height * 4);
        rgb.format = AVIF_RGB_FORMAT_RGBA;
        rgb.pixels = out.rgba.pixels.data();
        rgb.rowBytes = image->width * 4;
        check(avifImageYUVToRGB(image, &rgb),
              QT_TRANSLATE_NOOP("tovrel::RowReason", "The AVIF picture's colours do not convert"));
        out.rgba = transformed(std::move(out.rgba), *image);
        if (!out.hasAlpha) {
            out.bitmap = Bitmap(out.rgba.width, out.rgba.height, Bitmap::Unfilled{});
            reorderIntoBitmap(out.rgba.pixels.data(), size_t(out.rgba.width) * 4, 4, out.bitmap);
            out.rgba = {};
        }
    });
}

// Quality 1..100 onto the AV1 quantizer 63..0 (100 is lossless quantization, as avifenc's
// --min 0 --max 0); the effort is libavif's speed 0..10.
int quantizerOf(int quality)
{
    return (100 - std::clamp(quality, 1, 100)) * AVIF_QUANTIZER_WORST_QUALITY / 99;
}

bool encode(const Bitmap &bitmap, const ModernEncodeSettings &settings, std::vector<uint8_t> &out,
            std::string &error)
{
    return guarded(error, [&] {
        const std::unique_ptr<avifImage, void (*)(avifImage *)> image(
            avifImageCreate(uint32_t(bitmap.width()), uint32_t(bitmap.height()), 8, AVIF_PIXEL_FORMAT_YUV420),
            avifImageDestroy);
        if (!image)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the AVIF encoder"));
        // Full range, the coefficients unspecified (read as BT.601), as the conversion makes it.
        image->yuvRange = AVIF_RANGE_FULL;
        image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_UNSPECIFIED;
        check(avifImageAllocatePlanes(image.get(), AVIF_PLANES_YUV),
              QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the AVIF encoder"));
        BitmapToYuv420(bitmap, image->yuvPlanes, image->yuvRowBytes);
        const std::unique_ptr<avifEncoder, void (*)(avifEncoder *)> encoder(avifEncoderCreate(),
                                                                            avifEncoderDestroy);
        if (!encoder)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the AVIF encoder"));
        encoder->maxThreads = workerThreads();
        encoder->speed =
            settings.effort < 0 ? 8 : std::clamp(settings.effort, AVIF_SPEED_SLOWEST, AVIF_SPEED_FASTEST);
        encoder->minQuantizer = encoder->maxQuantizer = quantizerOf(settings.quality);
        avifRWData written = AVIF_DATA_EMPTY;
        const avifResult result = avifEncoderWrite(encoder.get(), image.get(), &written);
        if (result == AVIF_RESULT_OK)
            out.assign(written.data, written.data + written.size);
        avifRWDataFree(&written);
        check(result, QT_TRANSLATE_NOOP("tovrel::RowReason", "The AVIF encoder failed"));
    });
}

const ModernCodecTable table = {CodecModuleAbi, decode, encode};

} // namespace

} // namespace tovrel::codecs

extern "C" __attribute__((visibility("default"))) const tovrel::codecs::ModernCodecTable *
tovrel_avif_codec_table()
{
    return &tovrel::codecs::table;
}
