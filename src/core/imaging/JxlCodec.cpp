// Built as a module of its own, loaded on first use (see CodecModules.h).
#include "imaging/CodecModules.h"
#include "platform/TranslationMark.h"

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <utility>

namespace tovrel::codecs
{

namespace
{

// libjxl takes its memory through this manager, which refuses to go past a budget: the
// headers' own share until the picture's size is known, then room for the picture's
// working planes in floating point and some.
class MemoryBudget
{
public:
    // 512 MiB (536,870,912 bytes): the whole budget until the sides are known, and the base of the
    // budget afterwards.
    static constexpr uint64_t HeaderBytes = uint64_t(512) << 20;
    // For 4000 x 3000 pixels, 12,000,000 * 48 = 576,000,000 bytes, which gives a limit of
    // 1,112,870,912 bytes once the HeaderBytes are added.
    static constexpr uint64_t BytesPerPixel = 48;

    // The opaque pointer is this, which lets the static callbacks find their budget; the object
    // therefore must not move or be copied while a decoder uses the manager.
    JxlMemoryManager manager{this, allocate, release};
    // Raised once, when the basic info arrives; until then, allocations together may not pass
    // HeaderBytes.
    uint64_t limit = HeaderBytes;

private:
    // Atomic because the parallel runner's worker threads may allocate and free at the same time.
    std::atomic<uint64_t> used{0};
    // Each block starts with this many bytes holding its size, so release knows how much to give
    // back, and the address handed out keeps malloc's alignment.
    static constexpr size_t Prefix = alignof(std::max_align_t);

    // The size is reserved first and given back when the sum passes the limit: with limit 100,
    // used 90 and size 20, fetch_add sees 90, 110 is over 100, so 20 is subtracted and null
    // returned. A size above the limit is refused before anything is added, which is why nothing
    // is subtracted in that case.
    static void *allocate(void *opaque, size_t size)
    {
        auto *self = static_cast<MemoryBudget *>(opaque);
        if (size > self->limit || self->used.fetch_add(size) + size > self->limit) {
            if (size <= self->limit)
                self->used.fetch_sub(size);
            return nullptr;
        }
        auto *block = static_cast<unsigned char *>(std::malloc(size + Prefix));
        // A failed malloc gives back the reservation, so used counts only live blocks.
        if (!block) {
            self->used.fetch_sub(size);
            return nullptr;
        }
        *reinterpret_cast<size_t *>(block) = size;
        return block + Prefix;
    }
    // Reads the size stored in front of the block and takes it off the count; a null address is
    // ignored.
    static void release(void *opaque, void *address)
    {
        if (!address)
            return;
        auto *block = static_cast<unsigned char *>(address) - Prefix;
        static_cast<MemoryBudget *>(opaque)->used.fetch_sub(*reinterpret_cast<size_t *>(block));
        std::free(block);
    }
};

// The first frame, turned upright by the orientation in the file's header as libjxl does by
// default.
bool decode(const uint8_t *data, size_t size, const ModernReadLimits &limits, ModernDecoded &out,
            std::string &error)
{
    return guarded(error, [&] {
        // The budget is declared before the decoder, so it is destroyed after it, and the
        // decoder's last frees still reach a live budget.
        MemoryBudget budget;
        const std::unique_ptr<JxlDecoder, void (*)(JxlDecoder *)> decoder(JxlDecoderCreate(&budget.manager),
                                                                          JxlDecoderDestroy);
        // The worker count is libjxl's default, capped at 8.
        const std::unique_ptr<void, void (*)(void *)> runner(
            JxlThreadParallelRunnerCreate(
                nullptr, std::min<size_t>(JxlThreadParallelRunnerDefaultNumWorkerThreads(), 8)),
            JxlThreadParallelRunnerDestroy);
        if (!decoder || !runner)
            throw ImagingError(
                QT_TRANSLATE_NOOP("tovrel::RowReason", "Out of memory for the JPEG XL reader"));
        // Only the basic info and the finished picture are reported; a failure of any of these
        // setup calls is reported as a reader of another version.
        if (JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) !=
                JXL_DEC_SUCCESS ||
            JxlDecoderSetParallelRunner(decoder.get(), JxlThreadParallelRunner, runner.get()) !=
                JXL_DEC_SUCCESS ||
            JxlDecoderSetInput(decoder.get(), data, size) != JXL_DEC_SUCCESS)
            throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "JPEG XL reader of another version"));
        // All the bytes are given at once and marked as the whole file.
        JxlDecoderCloseInput(decoder.get());
        // Align 0 packs RGBA rows with no padding; the RGB format pads each row to a multiple of 4
        // bytes, so a row 5 pixels wide takes 16 bytes instead of 15.
        const JxlPixelFormat rgbaFormat{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
        const JxlPixelFormat rgbFormat{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 4};
        // Filled in at JXL_DEC_BASIC_INFO and read again when the output buffer is requested and
        // when the picture is done.
        JxlBasicInfo info{};
        for (;;) {
            switch (JxlDecoderProcessInput(decoder.get())) {
            case JXL_DEC_BASIC_INFO: {
                if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS)
                    throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged JPEG XL file"));
                // The size is checked before the budget grows, so a refused picture never receives
                // the larger allowance.
                if (const char *refusal = modernSizeRefusal(info.xsize, info.ysize, limits))
                    throw ImagingError(refusal);
                budget.limit = MemoryBudget::HeaderBytes +
                               uint64_t(info.xsize) * info.ysize * MemoryBudget::BytesPerPixel;
                break;
            }
            case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
                out.hasAlpha = info.alpha_bits > 0;
                // Upright, a turned picture's sides swap.
                const bool swapped = info.orientation >= JXL_ORIENT_TRANSPOSE;
                const auto width = int32_t(swapped ? info.ysize : info.xsize);
                const auto height = int32_t(swapped ? info.xsize : info.ysize);
                if (!out.hasAlpha) {
                    // Opaque: RGB straight into the bitmap's rows (4-byte aligned as they are),
                    // blue and red swapped in place once the picture is whole. libjxl's callback
                    // for runs of pixels would save that pass but took twice the time.
                    out.bitmap = Bitmap(width, height, Bitmap::Unfilled{});
                    size_t bytes = 0;
                    // The buffer must be at least as large as libjxl asks for; the bitmap's whole
                    // byteSize is passed as the buffer.
                    if (JxlDecoderImageOutBufferSize(decoder.get(), &rgbFormat, &bytes) != JXL_DEC_SUCCESS ||
                        bytes > out.bitmap.byteSize() ||
                        JxlDecoderSetImageOutBuffer(decoder.get(), &rgbFormat, out.bitmap.data(),
                                                    out.bitmap.byteSize()) != JXL_DEC_SUCCESS)
                        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged JPEG XL file"));
                    break;
                }
                size_t bytes = 0;
                if (JxlDecoderImageOutBufferSize(decoder.get(), &rgbaFormat, &bytes) != JXL_DEC_SUCCESS)
                    throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged JPEG XL file"));
                out.rgba.width = width;
                out.rgba.height = height;
                // Packed RGBA needs exactly width * height * 4 bytes; any other size libjxl
                // reports is treated as damage.
                if (bytes != size_t(out.rgba.width) * size_t(out.rgba.height) * 4)
                    throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged JPEG XL file"));
                out.rgba.pixels.resize(bytes);
                if (JxlDecoderSetImageOutBuffer(decoder.get(), &rgbaFormat, out.rgba.pixels.data(), bytes) !=
                    JXL_DEC_SUCCESS)
                    throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Damaged JPEG XL file"));
                break;
            }
            case JXL_DEC_FULL_IMAGE:
                // The first frame is all that is shown.
                if (!out.hasAlpha)
                    for (int32_t y = 0; y < out.bitmap.height(); ++y)
                        for (uint8_t *p = out.bitmap.row(y), *end = p + size_t(out.bitmap.width()) * 3;
                             p < end; p += 3)
                            std::swap(p[0], p[2]);
                // Animation comes from the header, but only the first frame is decoded.
                out.animated = info.have_animation != 0;
                return;
            // The input was closed as the whole file, so a request for more means the file ends
            // early.
            case JXL_DEC_NEED_MORE_INPUT:
                throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "The JPEG XL file is cut off"));
            // Success before JXL_DEC_FULL_IMAGE means the stream ended without a frame.
            case JXL_DEC_SUCCESS:
                throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "JPEG XL file without a picture"));
            // Errors, including allocations refused by the budget, and any event that was not
            // subscribed to end up here.
            case JXL_DEC_ERROR:
            default:
                throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason",
                                                     "Damaged JPEG XL file, or one too large to decode"));
            }
        }
    });
}

// The module's entry table: the ABI constant, then decode; the third entry is left null.
const ModernCodecTable table = {CodecModuleAbi, decode, nullptr};

} // namespace

} // namespace tovrel::codecs

// Exported under a C name with default visibility so the loader can find it by name; it returns
// the address of a static table that exists as long as the module is loaded.
extern "C" __attribute__((visibility("default"))) const tovrel::codecs::ModernCodecTable *
tovrel_jxl_codec_table()
{
    return &tovrel::codecs::table;
}
