// Built as a module of its own, loaded on first use (see CodecModules.h).
#include "imaging/CodecModules.h"
#include "platform/TranslationMark.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace tovrel::codecs
{

namespace
{

// Turns a libheif status into an ImagingError whose text is the caller's label, a colon, then
// libheif's own message, or "unknown error" when libheif gives no message; an Ok status returns
// without effect.
void check(const heif_error &error, const char *what)
{
    if (error.code != heif_error_Ok)
        throw ImagingError(std::string(what) + ": " + (error.message ? error.message : "unknown error"));
}

// A stateless deleter that fixes the release function in its type, so the unique_ptr below holds
// only the pointer; it is used for the image handle and the decoded image.
template <typename T, void (*Release)(T *)> struct Releaser {
    void operator()(T *p) const { Release(p); }
};
void releaseHandle(heif_image_handle *h)
{
    heif_image_handle_release(h);
}
void releaseImage(heif_image *i)
{
    heif_image_release(i);
}

// The primary picture, with the turn, mirror and crop the file asks for applied by libheif
// (a HEIF picture's EXIF orientation is informative only, and is not applied again).
bool decode(const uint8_t *data, size_t size, const ModernReadLimits &limits, ModernDecoded &out,
            std::string &error)
{
    // Every failure below is thrown as ImagingError inside this lambda, and decode returns what
    // guarded makes of it together with error.
    return guarded(error, [&] {
        // call_once makes heif_init run once per process; a thread that arrives while another is
        // still initialising waits until that finishes.
        static std::once_flag once;
        std::call_once(once, [] { heif_init(nullptr); });
        // heif_context_free runs on every way out of the lambda, throws included.
        const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(),
                                                                              heif_context_free);
        if (!context)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the HEIF reader"));
        // libheif's own security limit: no side longer than the loader allows a picture.
        heif_context_set_maximum_image_size_limit(context.get(),
                                                  int(std::min<uint64_t>(limits.pixels, INT32_MAX / 4)));
        // hardware_concurrency may report 0, so the clamp keeps the thread count within 1..8: 0
        // cores gives 1 thread, 16 cores give 8.
        heif_context_set_max_decoding_threads(context.get(),
                                              int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));
        // Without a copy, libheif reads from data itself, so those bytes must stay valid while the
        // context exists; the context is freed before decode returns.
        check(heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr),
              QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged HEIF file"));
        // With limits.frames at 1, a file holding two top-level pictures is refused before
        // anything is decoded.
        if (uint32_t(heif_context_get_number_of_top_level_images(context.get())) > limits.frames)
            throw ImagingError(
                QT_TRANSLATE_NOOP("tovrel::RowReason", "The HEIF file holds too many pictures"));
        // The handle goes into a unique_ptr as soon as check succeeds, so any later throw releases
        // it.
        heif_image_handle *rawHandle = nullptr;
        check(heif_context_get_primary_image_handle(context.get(), &rawHandle),
              QT_TRANSLATE_NOOP("tovrel::RowReason", "HEIF file without a picture"));
        const std::unique_ptr<heif_image_handle, Releaser<heif_image_handle, releaseHandle>> handle(
            rawHandle);
        const int width = heif_image_handle_get_width(handle.get());
        const int height = heif_image_handle_get_height(handle.get());
        // Negative sides are refused here because the uint64_t casts below would turn them into
        // huge sizes.
        if (width < 0 || height < 0)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged HEIF file"));
        // modernSizeRefusal gives null for an accepted size, otherwise the text to throw.
        if (const char *refusal = modernSizeRefusal(uint64_t(width), uint64_t(height), limits))
            throw ImagingError(refusal);
        const std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options *)> options(
            heif_decoding_options_alloc(), heif_decoding_options_free);
        if (!options)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the HEIF reader"));
        // Pictures with more than 8 bits per channel come out with 8, which matches the 3 or 4
        // bytes per pixel that the copies below assume.
        options->convert_hdr_to_8bit = 1;
        out.hasAlpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
        const int channels = out.hasAlpha ? 4 : 3;
        heif_image *rawImage = nullptr;
        check(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                out.hasAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                options.get()),
              QT_TRANSLATE_NOOP("tovrel::RowReason", "The HEIF picture does not decode"));
        const std::unique_ptr<heif_image, Releaser<heif_image, releaseImage>> image(rawImage);
        // The sides are read again from the decoded plane because the turn libheif applies can
        // swap them, and the size check is repeated on them.
        const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
        const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
        int stride = 0;
        const uint8_t *pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
        // Each row must hold w whole pixels: an opaque picture 1000 wide needs a stride of at
        // least 3000 bytes.
        if (!pixels || w <= 0 || h <= 0 || stride < w * channels ||
            modernSizeRefusal(uint64_t(w), uint64_t(h), limits))
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "The HEIF picture does not decode"));
        if (!out.hasAlpha) {
            // libheif gives no blue-first order: the one copy out of its plane reorders.
            out.bitmap = Bitmap(w, h, Bitmap::Unfilled{});
            reorderIntoBitmap(pixels, size_t(stride), 3, out.bitmap);
        } else {
            // With alpha, the RGBA rows are packed w * 4 bytes apart: at w = 100 and a stride of
            // 416, each row copies 400 bytes and skips 16.
            out.rgba.width = w;
            out.rgba.height = h;
            out.rgba.pixels.resize(size_t(w) * size_t(h) * 4);
            for (int y = 0; y < h; ++y)
                std::memcpy(out.rgba.pixels.data() + size_t(y) * size_t(w) * 4,
                            pixels + size_t(y) * size_t(stride), size_t(w) * 4);
        }
        // Only the primary picture is read, so the result is never animated.
        out.animated = false;
    });
}

// The module's entry table: the ABI constant, then decode; the third entry is left null.
const ModernCodecTable table = {CodecModuleAbi, decode, nullptr};

} // namespace

} // namespace tovrel::codecs

// Exported under a C name with default visibility so the loader can find it by name; it returns
// the address of a static table that exists as long as the module is loaded.
extern "C" __attribute__((visibility("default"))) const tovrel::codecs::ModernCodecTable *
tovrel_heif_codec_table()
{
    return &tovrel::codecs::table;
}
