// LoadPicture on any bytes under each registered extension and under none: it reads the
// picture or refuses it, and a picture it reads can be saved and drawn as the upload does.
//
// Input: the first byte picks the file's extension, the rest is the file.

#include "FuzzSupport.h"
#include "PictureLoader.h"

#include <iterator>

namespace {

// Every extension of the registry, one name without extension and one nobody registers.
const char *const kExtensions[] = {
    "",    "dat", "bmp", "dib", "rle",  "ico", "wmf",  "emf", "jpg", "jpeg", "jpe", "jfif", "png",
    "tif", "tiff", "fax", "eps", "tga", "win", "vst",  "vda", "icb", "pcx",  "pcc", "scr",  "rla",
    "rpf", "sgi", "rgb", "rgba", "bw",  "psd", "pdd",  "ppm", "pgm", "pbm",  "cel", "pic",  "pcd",
    "cut", "psp", "gif", "JPG"};

// Decoding is bounded by the loader; drawing a huge picture here would only measure memset.
constexpr int64_t kMaxPixelsToDraw = int64_t(4096) * 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const char *extension = kExtensions[data[0] % std::size(kExtensions)];
    const std::string name = *extension ? std::string("fuzz.") + extension : std::string("fuzz");
    const std::string path = fuzzsupport::writeScratch(name, data + 1, size - 1);

    bool modified = false;
    std::string reason;
    const std::unique_ptr<tovrel::Picture> picture = tovrel::LoadPicture(path, modified, &reason);
    fuzzsupport::removeScratch(name);
    if (!picture) {
        FUZZ_CHECK(!reason.empty());
        return 0;
    }
    FUZZ_CHECK(picture->width() >= 0 && picture->height() >= 0);
    if (picture->empty() || int64_t(picture->width()) * picture->height() > kMaxPixelsToDraw)
        return 0;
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
