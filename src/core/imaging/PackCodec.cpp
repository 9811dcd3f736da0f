// The multi-format pack is ImageMagick, always called with the coder of the registered
// extension and a blob, never a file name: it never picks a coder from the content, never
// interprets the name ("x.tga[0]", "@list", "|command") and never runs a delegate program.
// Built as a module of its own, loaded on first use (see CodecModules.h).
#include "imaging/CodecModules.h"
#include "platform/ValuedReasons.h"

#include <Magick++.h>

#include <cctype>
#include <mutex>
#include <string>

namespace tovrel::codecs
{

namespace
{

void initializeMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // The upload thread decodes one picture at a time; extra worker threads only
        // compete with the user interface for the cores.
        Magick::ResourceLimits::thread(1);
        // Ours, not whatever the distribution's or the user's policy file allows.
        Magick::ResourceLimits::width(PackLimits.width);
        Magick::ResourceLimits::height(PackLimits.height);
        Magick::ResourceLimits::area(PackLimits.area);
        Magick::ResourceLimits::memory(PackLimits.memory);
        Magick::ResourceLimits::map(PackLimits.map);
        Magick::ResourceLimits::disk(PackLimits.disk);
        Magick::ResourceLimits::listLength(PackLimits.listLength);
    });
}

const char *coderOf(PackFormat format)
{
    switch (format) {
    case PackFormat::Tiff:
        return "TIFF";
    case PackFormat::Eps:
        return "TIFF";
    case PackFormat::Targa:
        return "TGA";
    case PackFormat::Pcx:
        return "PCX";
    case PackFormat::AliasWavefront:
        return "RLA";
    case PackFormat::Sgi:
        return "SGI";
    case PackFormat::Photoshop:
        return "PSD";
    case PackFormat::PortablePixmap:
        return "PNM";
    case PackFormat::PhotoCd:
        return "PCD";
    case PackFormat::DrHalo:
        return "CUT";
    case PackFormat::Png:
        return "PNG";
    }
    return "";
}

Bitmap toBitmap(Magick::Image &image)
{
    const size_t w = image.columns(), h = image.rows();
    if (w < 1 || h < 1)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture without pixels"));
    Bitmap out(int32_t(w), int32_t(h), 0);
    std::vector<uint8_t> pixels(w * h * 3);
    image.write(0, 0, w, h, "BGR", Magick::CharPixel, pixels.data());
    for (size_t y = 0; y < h; ++y)
        std::copy_n(pixels.data() + y * w * 3, w * 3, out.row(int32_t(y)));
    return out;
}

// Refuses a frame larger than our pictures may be; the product is formed without overflow.
void checkFrameSize(uint64_t width, uint64_t height, size_t frame)
{
    uint64_t pixels = 0;
    if (!__builtin_mul_overflow(width, height, &pixels) && pixels <= uint64_t(MaxPicturePixels))
        return;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    throw ImagingError(
        frame > 0 ? ValuedReason::filledIn(ValuedReason::FrameOfTooLarge, {size, std::to_string(frame + 1)})
                  : ValuedReason::filledIn(ValuedReason::FrameTooLarge, {size}));
}

// Width and height from a portable anymap header (P1..P7). The pack's own header read of
// these files leaks, so their size is checked here instead. A size beyond 2^31 - 1 is no
// picture size, and is refused before anything is multiplied.
bool pnmSize(const uint8_t *data, size_t size, uint64_t &width, uint64_t &height)
{
    if (size < 3 || data[0] != 'P' || data[1] < '1' || data[1] > '7')
        return false;
    size_t pos = 2;
    auto skipSpace = [&] {
        while (pos < size && (std::isspace(data[pos]) || data[pos] == '#')) {
            if (data[pos] == '#')
                while (pos < size && data[pos] != '\n')
                    ++pos;
            else
                ++pos;
        }
    };
    auto number = [&](uint64_t &value) {
        skipSpace();
        if (pos >= size || !std::isdigit(data[pos]))
            return false;
        value = 0;
        for (; pos < size && std::isdigit(data[pos]); ++pos) {
            value = value * 10 + uint64_t(data[pos] - '0');
            if (value > uint64_t(INT32_MAX))
                return false;
        }
        return true;
    };
    if (data[1] != '7')
        return number(width) && number(height);
    // PAM: "WIDTH n" and "HEIGHT n" lines before "ENDHDR".
    bool gotWidth = false, gotHeight = false;
    while (pos < size && !(gotWidth && gotHeight)) {
        skipSpace();
        const size_t start = pos;
        while (pos < size && std::isalpha(data[pos]))
            ++pos;
        const std::string word(reinterpret_cast<const char *>(data + start), pos - start);
        if (word == "WIDTH") {
            if (!(gotWidth = number(width)))
                return false;
        } else if (word == "HEIGHT") {
            if (!(gotHeight = number(height)))
                return false;
        } else if (word == "ENDHDR" || word.empty()) {
            return false;
        } else {
            while (pos < size && data[pos] != '\n')
                ++pos;
        }
    }
    return gotWidth && gotHeight;
}

// Every frame and layer the coder reports, pinged (sizes only, no pixels) before any is
// decoded: the decode reads the first frame, but a coder may build others on the way.
void checkEveryFrame(const char *coder, const Magick::Blob &blob)
{
    Magick::ReadOptions options;
    options.quiet(true);
    MagickCore::ImageInfo *info = options.imageInfo();
    info->ping = MagickCore::MagickTrue;
    MagickCore::CopyMagickString(info->magick, coder, MaxTextExtent);
    MagickCore::FormatLocaleString(info->filename, MaxTextExtent, "%s:", coder);
    std::vector<Magick::Image> frames;
    Magick::readImages(&frames, blob, options);
    if (frames.empty())
        throw ImagingError(std::string(coder) + ": " +
                           QT_TRANSLATE_NOOP("tovrel::RowReason", "no picture in the file"));
    for (size_t i = 0; i < frames.size(); ++i)
        checkFrameSize(frames[i].columns(), frames[i].rows(), i);
}

Bitmap decodePack(PackFormat format, const uint8_t *data, size_t size)
{
    if (size == 0)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Empty file"));
    initializeMagick();
    const char *coder = coderOf(format);
    try {
        const Magick::Blob blob(data, size);
        // Read the headers first so that a picture announcing a huge size is refused before
        // its pixels are allocated.
        if (format == PackFormat::PortablePixmap) {
            uint64_t width = 0, height = 0;
            if (!pnmSize(data, size, width, height))
                throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Invalid portable anymap header"));
            checkFrameSize(width, height, 0);
        } else {
            checkEveryFrame(coder, blob);
        }
        Magick::Image full;
        full.quiet(true);
        full.magick(coder);
        full.subImage(0);
        full.subRange(1);
        full.read(blob);
        // Targa rows may be stored bottom-up, and TIFFs may say how they are turned; the
        // reader leaves that in the orientation, the bitmap must show it.
        full.autoOrient();
        return toBitmap(full);
    } catch (const Magick::Exception &e) {
        throw ImagingError(std::string(coder) + ": " + e.what());
    }
}

std::vector<uint8_t> encodeTarga(const Bitmap &bitmap)
{
    initializeMagick();
    if (bitmap.empty())
        return {};
    const size_t w = size_t(bitmap.width()), h = size_t(bitmap.height());
    std::vector<uint8_t> pixels(w * h * 3);
    for (size_t y = 0; y < h; ++y)
        std::copy_n(bitmap.row(int32_t(y)), w * 3, pixels.data() + y * w * 3);
    try {
        Magick::Image image(w, h, "BGR", Magick::CharPixel, pixels.data());
        image.quiet(true);
        image.magick("TGA");
        image.depth(8);
        image.orientation(Magick::TopLeftOrientation); // rows are top first
        Magick::Blob blob;
        image.write(&blob);
        const auto *p = static_cast<const uint8_t *>(blob.data());
        return std::vector<uint8_t>(p, p + blob.length());
    } catch (const Magick::Exception &e) {
        throw ImagingError(std::string("TGA encoder: ") + e.what());
    }
}

const PackCodecTable table = {
    CodecModuleAbi,
    [](PackFormat format, const uint8_t *data, size_t size, Bitmap &out, std::string &error) {
        return guarded(error, [&] { out = decodePack(format, data, size); });
    },
    [](const Bitmap &bitmap, std::vector<uint8_t> &out, std::string &error) {
        return guarded(error, [&] { out = encodeTarga(bitmap); });
    },
};

} // namespace

} // namespace tovrel::codecs

extern "C" __attribute__((visibility("default"))) const tovrel::codecs::PackCodecTable *
tovrel_pack_codec_table()
{
    return &tovrel::codecs::table;
}
