// LoadPicture on any bytes under each registered extension and under none: it reads the
// picture or refuses it, and a picture it reads can be saved and drawn as the upload does.
//
// Input: the first byte picks the file's extension, the rest is the file.

#include "FuzzSupport.h"
#include "imaging/CodecModules.h"
#include "imaging/PicMod.h"
#include "imaging/PictureLoader.h"
#include "imaging/Resample.h"

#include <cstring>

#include <iterator>

namespace
{

// Every extension of the registry, one name without extension and one nobody registers.
const char *const kExtensions[] = {"",     "dat", "bmp",  "dib", "rle", "ico",  "wmf", "emf", "jpg",
                                   "jpeg", "jpe", "jfif", "png", "tif", "tiff", "fax", "eps", "tga",
                                   "win",  "vst", "vda",  "icb", "pcx", "pcc",  "scr", "rla", "rpf",
                                   "sgi",  "rgb", "rgba", "bw",  "psd", "pdd",  "ppm", "pgm", "pbm",
                                   "cel",  "pic", "pcd",  "cut", "psp", "gif",  "JPG"};

// Decoding is bounded by the loader; drawing a huge picture here would only measure memset.
constexpr int64_t kMaxPixelsToDraw = int64_t(4096) * 4096;

} // namespace

// The codec modules are loaded before fuzzing starts, so that their coverage counts from
// the first input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)tovrel::codecs::packCodec();
    (void)tovrel::codecs::qtCodec();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *extension = kExtensions[data[0] % std::size(kExtensions)];
    const std::string name = *extension ? std::string("fuzz.") + extension : std::string("fuzz");
    const std::string path = fuzzsupport::writeScratch(name, data + 1, size - 1);

    auto loaded = tovrel::LoadPictureFile(path);
    // A JPEG resized while it decodes gives the bytes of loading and then resizing, or
    // nothing at all (the usual steps then run).
    const int filter = data[0] % tovrel::FilterCount;
    const auto thirdOf = [](int32_t width) { return width / 3 + 1; };
    const std::unique_ptr<tovrel::Picture> overlapped = tovrel::LoadJpegResized(path, thirdOf, filter);
    fuzzsupport::removeScratch(name);
    if (!loaded) {
        FUZZ_CHECK(!loaded.error().empty());
        FUZZ_CHECK(!overlapped);
        return 0;
    }
    const std::unique_ptr<tovrel::Picture> picture = std::move(loaded.value());
    FUZZ_CHECK(picture->width() >= 0 && picture->height() >= 0);
    if (picture->empty() || int64_t(picture->width()) * picture->height() > kMaxPixelsToDraw)
        return 0;
    if (overlapped) {
        FUZZ_CHECK(picture->kind() == tovrel::GraphicKind::Jpeg);
        tovrel::Picture resized = *picture;
        tovrel::ResizePicture(resized, thirdOf(picture->width()), filter);
        const tovrel::Bitmap a = overlapped->toBitmap(), b = resized.toBitmap();
        FUZZ_CHECK(a.width() == b.width() && a.height() == b.height());
        for (int32_t y = 0; y < a.height(); ++y)
            FUZZ_CHECK(std::memcmp(a.row(y), b.row(y), size_t(a.width()) * 3) == 0);
    }
    try {
        (void)picture->save();
        tovrel::Bitmap bitmap = picture->toBitmap();
        FUZZ_CHECK(bitmap.width() == picture->width() && bitmap.height() == picture->height());
        tovrel::Bitmap canvas(picture->width() + 2, picture->height() + 2, 0);
        picture->drawOnto(canvas, 1, 1);
    } catch (const tovrel::ImagingError &) {
        // A graphic without a renderer (a metafile) says so; that is no crash.
    }
    return 0;
}
