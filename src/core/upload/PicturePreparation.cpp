#include "upload/PicturePreparation.h"

#include "imaging/Encoders.h"
#include "imaging/JpegEncoder.h"
#include "imaging/MetadataRemover.h"
#include "imaging/Orientation.h"
#include "imaging/PicMod.h"
#include "imaging/Picture.h"
#include "imaging/PictureLoader.h"
#include "imaging/Resample.h"
#include "imaging/WebpMetadata.h"
#include "picturelist/RowReason.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tovrel
{

namespace
{

// Settings that would read outside a table or send a picture without the asked-for stamp
// fail the row with a reason instead.
void checkOptions(const UploadOptions &options)
{
    if (!options.invalidReason.empty())
        throw std::runtime_error(options.invalidReason);
    if (options.resize != UploadOptions::Resize::None &&
        (options.filterIndex < 0 || options.filterIndex >= FilterCount))
        throw std::runtime_error("No resampling filter is chosen for the resize");
    if (options.resize == UploadOptions::Resize::Width && options.width < 1)
        throw std::runtime_error("The width " + std::to_string(options.width) + " is not a picture width");
    if (options.resize == UploadOptions::Resize::Percentage &&
        (options.percentage < 1 || options.percentage > 100))
        throw std::runtime_error("The percentage " + std::to_string(options.percentage) +
                                 " is outside 1 to 100");
    if (options.watermark && !options.watermarkPicture)
        throw std::runtime_error("The watermark picture could not be loaded");
    if (options.border && !options.borderPicture)
        throw std::runtime_error("The border picture could not be loaded");
}

int32_t resizedWidth(int32_t width, const UploadOptions &options)
{
    return options.resize == UploadOptions::Resize::Width ? options.width
                                                          : PercentageWidth(width, options.percentage);
}

bool anyStep(const UploadOptions &options)
{
    return options.modify &&
           (options.resize != UploadOptions::Resize::None || options.watermark || options.border);
}

// The EXIF orientation of a file that is a JPEG, read from its start: cameras write the EXIF
// segment first, well inside the first read. 1 for anything else.
int fileOrientation(const std::string &fileName)
{
    constexpr size_t FirstRead = 64 << 10, MostRead = 1 << 20;
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(fileName.c_str(), "rb"),
                                                                std::fclose);
    if (!file)
        return 1;
    std::vector<uint8_t> start;
    for (size_t want = FirstRead;; want *= 4) {
        const size_t had = start.size();
        start.resize(want);
        start.resize(had + std::fread(start.data() + had, 1, want - had, file.get()));
        if (const std::optional<int> orientation = MetadataRemover::jpegOrientationFromStart(start))
            return *orientation;
        if (start.size() < want || want >= MostRead)
            return 1;
    }
}

// A JPEG to be resized is decoded and resized at once when the settings are sound and it
// needs no turn first; null otherwise, and the steps run one after the other.
std::unique_ptr<Picture> loadResizedJpeg(const std::string &fileName, const UploadOptions &options,
                                         int orientation, const RowsMade &rowsMade)
{
    if (!options.modify || options.resize == UploadOptions::Resize::None || orientation != 1)
        return nullptr;
    try {
        checkOptions(options);
    } catch (const std::exception &) {
        return nullptr;
    }
    return LoadJpegResized(
        fileName, [&](int32_t width) { return resizedWidth(width, options); }, options.filterIndex, rowsMade);
}

// Runs the switched-on steps in their fixed order; true when any ran. A picture resized
// while it was loaded skips the resize.
bool modify(Picture &picture, const UploadOptions &options, bool resized)
{
    checkOptions(options);
    bool modified = false;
    if (options.resize != UploadOptions::Resize::None) {
        if (!resized)
            ResizePicture(picture, resizedWidth(picture.width(), options), options.filterIndex);
        modified = true;
    }
    if (options.watermark) {
        AddWatermark(picture, *options.watermarkPicture, options.corner, options.offsetX, options.offsetY);
        modified = true;
    }
    if (options.border) {
        AddBorder(picture, *options.borderPicture);
        modified = true;
    }
    return modified;
}

std::string withExtension(const std::string &fileName, const char *extension)
{
    std::filesystem::path path(fileName);
    path.replace_extension(extension);
    return path.string();
}

// The own bytes of a JPEG, TIFF or WebP without their private metadata. When that cannot be
// done for certain the picture is held back with the reason: the user asked for the details
// to stay home. PNGs are written anew from their samples and carry none; an EPS file goes as
// it is, and its row says so.
PreparedPicture withoutMetadata(const Picture &picture, PreparedPicture prepared)
{
    std::optional<CleanedFile> cleaned;
    if (picture.kind() == GraphicKind::Modern && picture.modernFormat() == ModernFormat::WebP)
        cleaned = WebpWithoutMetadata(prepared.bytes);
    else if (picture.kind() == GraphicKind::Modern)
        prepared.note = RowReason::SentWithMetadata;
    else if (picture.kind() == GraphicKind::Jpeg)
        cleaned = MetadataRemover::cleanJpeg(prepared.bytes);
    else if (picture.kind() == GraphicKind::Pack && picture.packFormat() == PackFormat::Tiff)
        cleaned = MetadataRemover::cleanTiff(prepared.bytes);
    else if (picture.kind() == GraphicKind::Pack && picture.packFormat() == PackFormat::Eps)
        prepared.note = RowReason::EpsWithMetadata;
    if (cleaned && cleaned->ok())
        prepared.bytes = std::move(cleaned->value());
    else if (cleaned)
        throw std::runtime_error(RowReason::stored(RowReason::MetadataNotRemoved, {cleaned->error()}));
    return prepared;
}

// Hosts and browsers that show JPEG, PNG and WebP often show no HEIC, and many no JPEG XL
// or AVIF.
bool hostsMayNotShow(const Picture &picture)
{
    return picture.kind() == GraphicKind::Modern && picture.modernFormat() != ModernFormat::WebP;
}

const char *formatName(ModernFormat format)
{
    switch (format) {
    case ModernFormat::WebP:
        return "WebP";
    case ModernFormat::Avif:
        return "AVIF";
    case ModernFormat::Heif:
        return "HEIC";
    case ModernFormat::JpegXl:
        break;
    }
    return "JPEG XL";
}

const char *formatName(OutputFormat format)
{
    switch (format) {
    case OutputFormat::WebP:
        return "WebP";
    case OutputFormat::Avif:
        return "AVIF";
    case OutputFormat::Png:
        return "PNG";
    case OutputFormat::Jpeg:
        break;
    }
    return "JPEG";
}

} // namespace

Prepared PreparePicture(const std::string &fileName, const UploadOptions &options)
{
    return PreparePictureAs(fileName, options, PreparedFormat::Upload);
}

Prepared PreparePictureAs(const std::string &fileName, const UploadOptions &options, PreparedFormat format)
{
    bool modified = false;
    const int orientation = options.autoOrient && anyStep(options) ? fileOrientation(fileName) : 1;
    // A JPEG resized while it is decoded is also encoded while it is made, when what is sent
    // is that JPEG with at most a stamp: the rows the stamp leaves alone are final once made,
    // and the encoder takes them on the resampler's thread while the decoder still runs.
    std::unique_ptr<JpegRowEncoder> early;
    RowsMade encodeEarly;
    const bool jpegOut = format == PreparedFormat::Jpeg ||
                         (format == PreparedFormat::Upload && options.outputFormat == OutputFormat::Jpeg);
    if (jpegOut && !options.border)
        encodeEarly = [&](const Bitmap &made, int32_t rows) {
            if (!early)
                early = std::make_unique<JpegRowEncoder>(made.width(), made.height(),
                                                         JpegQuality(options.quality));
            const int32_t untouched = options.watermark
                                          ? RowsAboveWatermark(made.height(), *options.watermarkPicture,
                                                               options.corner, options.offsetY)
                                          : made.height();
            early->write(made, std::min(rows, untouched));
        };
    std::unique_ptr<Picture> picture = loadResizedJpeg(fileName, options, orientation, encodeEarly);
    const bool resized = picture != nullptr;
    if (!resized)
        early.reset(); // the usual steps follow; whatever was encoded is of no use
    // The picture as a JPEG, the rest of the early stream when there is one.
    const auto asJpeg = [&] {
        return early ? early->finish(*picture->decodedBitmap()) : PictureToJPEG(*picture, options.quality);
    };
    if (!picture) {
        Result<LoadedPicture> loaded = LoadPicture(fileName);
        if (!loaded)
            return Prepared::failure(loaded.error());
        picture = std::move(loaded->picture);
        modified = loaded->modified;
    }
    const bool animated = picture->animated();
    // The picture's own bitmap when it holds one, else one made for it in `made`.
    const auto bitmapOf = [&](Bitmap &made) -> const Bitmap & {
        if (const Bitmap *decoded = picture->decodedBitmap())
            return *decoded;
        made = picture->toBitmap();
        return made;
    };
    const auto encoded = [&](OutputFormat out) {
        std::vector<uint8_t> bytes;
        Bitmap made;
        switch (out) {
        case OutputFormat::Jpeg:
            bytes = asJpeg();
            break;
        case OutputFormat::WebP:
            bytes = codecs::encodeModern(ModernFormat::WebP, bitmapOf(made), options.webpQuality);
            break;
        case OutputFormat::Avif:
            bytes = codecs::encodeModern(ModernFormat::Avif, bitmapOf(made), options.avifQuality);
            break;
        case OutputFormat::Png:
            bytes = codecs::encodeRgbPng(bitmapOf(made));
            break;
        }
        return PreparedPicture{withExtension(fileName, OutputExtension(out)), std::move(bytes),
                               animated ? "Only the animation's first frame was sent" : std::string()};
    };
    // Turned before any step, so that sizes and corners are those the viewer sees.
    if (orientation != 1 && picture->kind() == GraphicKind::Jpeg)
        picture->setBitmap(UprightBitmap(*picture->decodedBitmap(), orientation));
    if (options.modify && modify(*picture, options, resized))
        modified = true;
    switch (format) {
    case PreparedFormat::Upload:
        break;
    case PreparedFormat::Jpeg:
        if (!modified && options.removeMetadata && picture->kind() == GraphicKind::Jpeg)
            return withoutMetadata(*picture, {JpegFileName(fileName), picture->jpegData()});
        return PreparedPicture{JpegFileName(fileName), asJpeg()};
    case PreparedFormat::Png:
        // Written anew from its own samples, an untouched PNG keeps its alpha and palette.
        if (!modified && picture->kind() == GraphicKind::Png)
            return PreparedPicture{withExtension(fileName, ".png"), picture->save()};
        {
            Bitmap made;
            return PreparedPicture{withExtension(fileName, ".png"), codecs::encodeRgbPng(bitmapOf(made))};
        }
    case PreparedFormat::Bmp: {
        Bitmap made;
        return PreparedPicture{withExtension(fileName, ".bmp"), codecs::encodeBmp(bitmapOf(made))};
    }
    case PreparedFormat::WebP:
    case PreparedFormat::Avif: {
        const ModernFormat own = format == PreparedFormat::WebP ? ModernFormat::WebP : ModernFormat::Avif;
        if (modified || picture->kind() != GraphicKind::Modern || picture->modernFormat() != own)
            return encoded(format == PreparedFormat::WebP ? OutputFormat::WebP : OutputFormat::Avif);
        PreparedPicture same{fileName, picture->save()};
        return options.removeMetadata ? withoutMetadata(*picture, std::move(same)) : same;
    }
    }
    if (modified)
        return encoded(options.outputFormat);
    if (options.convertUnshown && hostsMayNotShow(*picture)) {
        PreparedPicture converted = encoded(options.outputFormat);
        converted.note = RowReason::stored(RowReason::Converted, {formatName(picture->modernFormat()),
                                                                  formatName(options.outputFormat)}) +
                         (animated ? std::string("; ") + RowReason::FirstFrameOnly : std::string());
        return converted;
    }
    if (options.removeMetadata)
        return withoutMetadata(*picture, {fileName, picture->save()});
    return PreparedPicture{fileName, picture->save()};
}

} // namespace tovrel
