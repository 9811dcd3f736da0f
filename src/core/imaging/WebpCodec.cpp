// Built as a module of its own, loaded on first use (see CodecModules.h).
#include "imaging/CodecModules.h"
#include "platform/TranslationMark.h"
#include "platform/ValuedReasons.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tovrel::codecs
{

namespace
{

// Multiplying in size_t keeps width * height * 4 from overflowing int. The rows are packed 4 bytes
// per pixel with no padding, which the callers' stride of width * 4 and the single memcpy both
// rely on.
RgbaImage rgbaOfSize(int width, int height)
{
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height) * 4);
    return image;
}

// The first frame of an animation as the animation shows it: drawn onto its canvas.
void decodeFirstFrame(const uint8_t *data, size_t size, const ModernReadLimits &limits, ModernDecoded &out)
{
    // The demuxer and the animation decoder both read the caller's bytes through this view, so the
    // data must stay valid until this function returns.
    const WebPData webpData{data, size};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        throw ImagingError(
            QT_TRANSLATE_NOOP("tovrel::RowReason", "WebP animation reader of another version"));
    // RGBA is asked for so that the canvas has the same layout as RgbaImage. Threads are off, so
    // this decoder does its work on the calling thread.
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    // The demuxer checks the chunks and the canvas before the decoder holds any pixels.
    const std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer *)> demux(WebPDemux(&webpData), WebPDemuxDelete);
    if (!demux)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged WebP animation"));
    // These are the canvas's dimensions, not the first frame's, since a frame may be smaller and
    // placed at an offset. They are checked against the limits before any decoder allocates a
    // canvas.
    const uint32_t width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
    const uint32_t height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
    if (const char *refusal = modernSizeRefusal(width, height, limits))
        throw ImagingError(refusal);
    // The frame count is refused before WebPAnimDecoderNew, so an oversized animation never
    // reaches the decoder.
    if (WebPDemuxGetI(demux.get(), WEBP_FF_FRAME_COUNT) > limits.frames)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "The animation has too many frames"));
    const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder *)> decoder(
        WebPAnimDecoderNew(&webpData, &options), WebPAnimDecoderDelete);
    if (!decoder)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged WebP animation"));
    // The canvas belongs to the decoder and is freed with it when this function returns, which is
    // why it is copied out below.
    uint8_t *canvas = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        throw ImagingError(
            QT_TRANSLATE_NOOP("tovrel::RowReason", "The animation's first frame does not decode"));
    // An RGBA canvas is width * height * 4 bytes, exactly the size of the buffer made here, so the
    // memcpy takes the whole canvas.
    out.rgba = rgbaOfSize(int(width), int(height));
    std::memcpy(out.rgba.pixels.data(), canvas, out.rgba.pixels.size());
    // An animation is always reported as having alpha, whether or not its frames use transparency.
    out.hasAlpha = true;
    out.animated = true;
}

// A still picture into the caller's rows, in the channel order asked for; the loop filter runs
// on a second thread.
void decodeInto(const uint8_t *data, size_t size, WEBP_CSP_MODE mode, uint8_t *pixels, int stride,
                size_t bytes)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "WebP reader of another version"));
    config.options.use_threads = 1;
    config.output.colorspace = mode;
    // With external memory the decoder writes straight into the caller's rows, given their stride
    // and their total size in bytes.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels;
    config.output.u.RGBA.stride = stride;
    config.output.u.RGBA.size = bytes;
    const VP8StatusCode status = WebPDecode(data, size, &config);
    // This is called whatever the status, before any throw, so the decoder's own allocations are
    // released on failure too.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "The WebP picture is damaged or cut off"));
}

// WebPGetFeatures reads only the headers to learn the size, alpha and animation, and each failure
// status becomes its own reason. A still picture is checked against the limits before its buffer
// is made at exactly the decoded size. The lambda's throws reach guarded along with error.
bool decode(const uint8_t *data, size_t size, const ModernReadLimits &limits, ModernDecoded &out,
            std::string &error)
{
    return guarded(error, [&] {
        WebPBitstreamFeatures features;
        switch (WebPGetFeatures(data, size, &features)) {
        case VP8_STATUS_OK:
            break;
        case VP8_STATUS_NOT_ENOUGH_DATA:
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "The WebP file is cut off"));
        case VP8_STATUS_UNSUPPORTED_FEATURE:
            throw ImagingError(
                QT_TRANSLATE_NOOP("tovrel::RowReason", "The WebP file uses a feature this reader lacks"));
        default:
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Not a WebP file, or a damaged one"));
        }
        if (features.has_animation) {
            decodeFirstFrame(data, size, limits, out);
            return;
        }
        if (const char *refusal =
                modernSizeRefusal(uint64_t(features.width), uint64_t(features.height), limits))
            throw ImagingError(refusal);
        out.hasAlpha = features.has_alpha != 0;
        // With alpha, the picture decodes to packed RGBA. Without it, the picture decodes as BGR
        // straight into a bitmap, using the bitmap's own stride and byte size.
        if (out.hasAlpha) {
            out.rgba = rgbaOfSize(features.width, features.height);
            decodeInto(data, size, MODE_RGBA, out.rgba.pixels.data(), features.width * 4,
                       out.rgba.pixels.size());
        } else {
            out.bitmap = Bitmap(features.width, features.height, Bitmap::Unfilled{});
            decodeInto(data, size, MODE_BGR, out.bitmap.data(), int(out.bitmap.stride()),
                       out.bitmap.byteSize());
        }
    });
}

// Quality 1..100 is libwebp's own lossy quality scale; the effort is its method 0..6.
bool encode(const Bitmap &bitmap, const ModernEncodeSettings &settings, std::vector<uint8_t> &out,
            std::string &error)
{
    return guarded(error, [&] {
        WebPConfig config;
        if (!WebPConfigInit(&config))
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "WebP encoder of another version"));
        // A quality of 0 becomes 1, and 150 becomes 100.
        config.quality = float(std::clamp(settings.quality, 1, 100));
        // A negative effort means the default method, 4. An effort of 9 is clamped to 6.
        config.method = settings.effort < 0 ? 4 : std::clamp(settings.effort, 0, 6);
        config.thread_level = 1;
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "WebP encoder of another version"));
        picture.width = bitmap.width();
        picture.height = bitmap.height();
        // The deleter only calls WebPPictureFree on the stack object, releasing the buffers that
        // the import allocates, also when a later step throws.
        const std::unique_ptr<WebPPicture, void (*)(WebPPicture *)> freed(&picture, WebPPictureFree);
        // The import reads height rows of BGR starting at row(0), one stride apart.
        if (!WebPPictureImportBGR(&picture, bitmap.row(0), int(bitmap.stride())))
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the WebP encoder"));
        WebPMemoryWriter writer;
        // The writer collects the encoded bytes. WebPMemoryWriterClear frees them once they have
        // been copied into out, or when a throw unwinds.
        WebPMemoryWriterInit(&writer);
        const std::unique_ptr<WebPMemoryWriter, void (*)(WebPMemoryWriter *)> written(&writer,
                                                                                      WebPMemoryWriterClear);
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        if (!WebPEncode(&config, &picture))
            throw ImagingError(ValuedReason::filledIn(ValuedReason::WebpEncoderFailed,
                                                      {std::to_string(int(picture.error_code))}));
        out.assign(writer.mem, writer.mem + writer.size);
    });
}

// The module's whole interface is this table: its ABI version and its two entry points.
const ModernCodecTable table = {CodecModuleAbi, decode, encode};

} // namespace

} // namespace tovrel::codecs

// C linkage and default visibility export this name unmangled, so the loader can look it up once
// the module is loaded.
extern "C" __attribute__((visibility("default"))) const tovrel::codecs::ModernCodecTable *
tovrel_webp_codec_table()
{
    return &tovrel::codecs::table;
}
