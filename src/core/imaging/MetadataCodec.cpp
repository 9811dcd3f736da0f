// The metadata library's side of MetadataRemover, in a module of its own: see CodecModules.h.
#include "imaging/CodecModules.h"
#include "imaging/detail/JpegMarkers.h"

// exiv2 0.27 hands images out in std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace tovrel
{

namespace
{

// exiv2 reports what it could not parse through a process-wide log handler; each thread
// collects its own, so a warning on one upload never fails another.
thread_local std::string exiv2Complaint;

void collectExiv2Complaint(int level, const char *message)
{
    if (level >= Exiv2::LogMsg::warn && exiv2Complaint.empty() && message)
        exiv2Complaint = message;
}

void installExiv2Handler()
{
    static std::once_flag once;
    // The XMP toolkit must be set up once before threads use it.
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(collectExiv2Complaint);
    });
}

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Runs one exiv2 step; any exception or complaint becomes the reason.
template <typename Step> std::optional<std::string> runExiv2(Step step)
{
    installExiv2Handler();
    exiv2Complaint.clear();
    try {
        step();
    } catch (const std::exception &e) {
        return trimmed(e.what());
    } catch (...) { // nothing may leave the module
        return std::string("unknown error");
    }
    if (!exiv2Complaint.empty())
        return trimmed(exiv2Complaint);
    return std::nullopt;
}

std::vector<uint8_t> ioBytes(Exiv2::BasicIo &io)
{
    if (io.open() != 0)
        throw std::runtime_error("the rewritten file cannot be read back");
    const long size = io.size();
    std::vector<uint8_t> bytes(size_t(std::max(0L, size)));
    io.seek(0, Exiv2::BasicIo::beg);
    if (size > 0 && io.read(bytes.data(), size) != size)
        throw std::runtime_error("the rewritten file cannot be read back");
    io.close();
    return bytes;
}

Exiv2::Image::AutoPtr openImage(const std::vector<uint8_t> &bytes)
{
    if (bytes.size() > size_t(std::numeric_limits<long>::max()))
        throw std::runtime_error("the file is too large");
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(bytes.data(), long(bytes.size()));
    if (!image.get())
        throw std::runtime_error("the file's format is not known");
    image->readMetadata();
    return image;
}

// The EXIF orientation, 1..8; 0 when there is none that means anything.
int orientationOf(const Exiv2::ExifData &exif)
{
    const auto tag = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (tag == exif.end() || tag->count() != 1)
        return 0;
    const long value = tag->toLong();
    return value >= 1 && value <= 8 ? int(value) : 0;
}

// Only the orientation of the EXIF data is kept.
Exiv2::ExifData orientationOnly(const Exiv2::ExifData &exif)
{
    Exiv2::ExifData kept;
    if (const int orientation = orientationOf(exif))
        kept["Exif.Image.Orientation"] = uint16_t(orientation);
    return kept;
}

// Where a JPEG's parts lie. Only the markers are walked: the metadata library then gets
// just the segments before the first scan (its memory stays that small), and the scans are
// copied as they are.
struct JpegLayout {
    size_t firstScan = 0; // the first SOS marker
    size_t scanData = 0;  // just after the first SOS segment
    size_t end = 0;       // just after EOI, or the file's end when it has none
    std::vector<std::pair<size_t, size_t>> multiPictureIndex; // APP2 "MPF" segments
};

size_t segmentEnd(const std::vector<uint8_t> &b, size_t marker)
{
    if (marker + 4 > b.size())
        throw std::runtime_error("a marker segment is cut off");
    const size_t length = size_t(b[marker + 2]) << 8 | b[marker + 3];
    if (length < 2 || marker + 2 + length > b.size())
        throw std::runtime_error("a marker segment runs past the end of the file");
    return marker + 2 + length;
}

JpegLayout jpegLayout(const std::vector<uint8_t> &b)
{
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        throw std::runtime_error("not a JPEG file");
    JpegLayout layout;
    size_t p = 2;
    for (;;) {
        if (p + 1 >= b.size() || b[p] != 0xFF)
            throw std::runtime_error("the JPEG headers are damaged");
        while (p + 1 < b.size() && b[p + 1] == 0xFF)
            ++p;
        if (p + 1 >= b.size())
            throw std::runtime_error("the JPEG headers are damaged");
        const uint8_t marker = b[p + 1];
        if (jpeg::standaloneMarker(marker)) {
            p += 2;
            continue;
        }
        if (marker == 0xD9)
            throw std::runtime_error("the JPEG file has no picture data");
        const size_t next = segmentEnd(b, p);
        if (marker == 0xDA) {
            layout.firstScan = p;
            layout.scanData = next;
            break;
        }
        if (marker == 0xE2 && next - p >= 8 && std::memcmp(&b[p + 4], "MPF", 4) == 0)
            layout.multiPictureIndex.emplace_back(p, next);
        p = next;
    }
    // Entropy-coded data holds 0xFF only before 0x00 or a restart marker; any other marker
    // is a segment between scans, or EOI.
    layout.end = b.size();
    p = layout.scanData;
    while (p < b.size()) {
        const auto *ff = static_cast<const uint8_t *>(std::memchr(&b[p], 0xFF, b.size() - p));
        if (!ff)
            break;
        p = size_t(ff - b.data());
        if (p + 1 >= b.size())
            break;
        const uint8_t marker = b[p + 1];
        if (marker == 0x00 || marker == 0xFF || jpeg::standaloneMarker(marker)) {
            p += marker == 0xFF ? 1 : 2;
        } else if (marker == 0xD9) {
            layout.end = p + 2;
            break;
        } else {
            p = segmentEnd(b, p);
        }
    }
    return layout;
}

bool cleanJpeg(const std::vector<uint8_t> &jpeg, std::vector<uint8_t> &cleaned, std::string &error)
{
    const auto problem = runExiv2([&] {
        const JpegLayout layout = jpegLayout(jpeg);
        std::vector<uint8_t> headers;
        size_t from = 0;
        for (const auto &[begin, end] : layout.multiPictureIndex) {
            headers.insert(headers.end(), jpeg.begin() + long(from), jpeg.begin() + long(begin));
            from = end;
        }
        headers.insert(headers.end(), jpeg.begin() + long(from), jpeg.begin() + long(layout.scanData));

        auto image = openImage(headers);
        if (image->imageType() != Exiv2::ImageType::jpeg)
            throw std::runtime_error("not a JPEG file");
        const Exiv2::ExifData kept = orientationOnly(image->exifData());
        if (layout.multiPictureIndex.empty() && layout.end == jpeg.size() &&
            image->exifData().count() == kept.count() && image->xmpPacket().empty() &&
            image->xmpData().empty() && image->iptcData().empty() && image->comment().empty()) {
            cleaned = jpeg; // nothing to remove: the file goes as it is
            return;
        }
        image->setExifData(kept);
        image->clearXmpPacket();
        image->clearXmpData();
        image->clearIptcData();
        image->clearComment();
        image->writeMetadata();
        cleaned = ioBytes(image->io());

        // The library copies everything from the first SOS on: its output must end with that
        // segment, to which the scans are joined again.
        const size_t sosLength = layout.scanData - layout.firstScan;
        if (cleaned.size() < sosLength || !std::equal(cleaned.end() - long(sosLength), cleaned.end(),
                                                      jpeg.begin() + long(layout.firstScan)))
            throw std::runtime_error("the rewritten headers do not end with the picture data");
        cleaned.insert(cleaned.end(), jpeg.begin() + long(layout.scanData), jpeg.begin() + long(layout.end));
    });
    if (problem)
        error = *problem;
    return !problem;
}

bool cleanTiff(const std::vector<uint8_t> &tiff, std::vector<uint8_t> &cleaned, std::string &error)
{
    // Tags of the first directory that name a person, a device or hold free text. The
    // document and page names are the file's name as a rule, which is sent anyway, and the
    // software is no one's.
    static const char *const privateTags[] = {
        "Exif.Image.ImageDescription",
        "Exif.Image.Make",
        "Exif.Image.Model",
        "Exif.Image.DateTime",
        "Exif.Image.Artist",
        "Exif.Image.HostComputer",
        "Exif.Image.Copyright",
        "Exif.Image.XPTitle",
        "Exif.Image.XPComment",
        "Exif.Image.XPAuthor",
        "Exif.Image.XPKeywords",
        "Exif.Image.XPSubject",
        "Exif.Image.CameraSerialNumber",
        "Exif.Image.UniqueCameraModel",
        "Exif.Image.ImageHistory",
    };
    const auto problem = runExiv2([&] {
        auto image = openImage(tiff);
        if (image->imageType() != Exiv2::ImageType::tiff)
            throw std::runtime_error("not a TIFF file");
        Exiv2::ExifData &exif = image->exifData();
        const long tags = exif.count();
        for (auto i = exif.begin(); i != exif.end();) {
            const std::string group = i->groupName();
            const bool privateTag =
                std::find(std::begin(privateTags), std::end(privateTags), i->key()) != std::end(privateTags);
            if (group == "Photo" || group == "GPSInfo" || group == "Iop" || group == "MakerNote" ||
                privateTag)
                i = exif.erase(i);
            else
                ++i;
        }
        if (exif.count() == tags && image->xmpPacket().empty() && image->xmpData().empty() &&
            image->iptcData().empty()) {
            cleaned = tiff; // nothing to remove: the file goes as it is
            return;
        }
        image->clearXmpPacket();
        image->clearXmpData();
        image->clearIptcData();
        image->writeMetadata();
        cleaned = ioBytes(image->io());
    });
    if (problem)
        error = *problem;
    return !problem;
}

const codecs::MetadataCodecTable table{codecs::CodecModuleAbi, cleanJpeg, cleanTiff};

} // namespace

} // namespace tovrel

extern "C" __attribute__((visibility("default"))) const tovrel::codecs::MetadataCodecTable *
tovrel_metadata_codec_table()
{
    return &tovrel::table;
}
