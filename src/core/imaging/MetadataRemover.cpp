#include "imaging/MetadataRemover.h"

#include "imaging/detail/JpegMarkers.h"

#include <cstring>
#include <optional>

namespace tovrel
{

namespace
{

// The orientation tag (0x0112) of the first directory of an EXIF block (a TIFF header and
// its directories), 1..8; 1 when it is missing, malformed or out of range. Every read is
// checked against the block's end.
int orientationInExif(const uint8_t *tiff, size_t size)
{
    if (size < 8)
        return 1;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    const auto read = [&](size_t at, int bytes) {
        uint32_t value = 0;
        for (int k = 0; k < bytes; ++k)
            value |= uint32_t(tiff[at + size_t(k)]) << (8 * (little ? k : bytes - 1 - k));
        return value;
    };
    if (read(2, 2) != 42)
        return 1;
    const size_t directory = read(4, 4);
    if (directory > size - 2)
        return 1;
    const size_t entries = read(directory, 2);
    for (size_t k = 0; k < entries; ++k) {
        const size_t entry = directory + 2 + 12 * k;
        if (entry > size - 12)
            return 1;
        if (read(entry, 2) != 0x0112)
            continue;
        const uint32_t type = read(entry + 2, 2), count = read(entry + 4, 4);
        if (count != 1)
            return 1;
        // The value sits in the entry itself: BYTE, SHORT or LONG, signed or not.
        uint32_t value = 0;
        if (type == 1 || type == 6)
            value = read(entry + 8, 1);
        else if (type == 3 || type == 8)
            value = read(entry + 8, 2);
        else if (type == 4 || type == 9)
            value = read(entry + 8, 4);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

bool startsWith(const uint8_t *payload, size_t size, const char *id, size_t idSize)
{
    return size >= idSize && std::memcmp(payload, id, idSize) == 0;
}

void appendSegment(std::vector<uint8_t> &out, uint8_t marker, const uint8_t *payload, size_t size)
{
    const size_t length = size + 2;
    out.insert(out.end(), {0xFF, marker, uint8_t(length >> 8), uint8_t(length)});
    out.insert(out.end(), payload, payload + size);
}

// An EXIF segment of one tag, the orientation, written the same way every time so that a
// cleaned file cleaned again comes out unchanged.
void appendOrientationExif(std::vector<uint8_t> &out, int orientation)
{
    const uint8_t exif[] = {'E',  'x',  'i', 'f', 0, 0,       // EXIF identifier
                            'M',  'M',  0,   42,  0, 0, 0, 8, // TIFF header
                            0,    1,                          // one entry
                            0x01, 0x12, 0,   3,   0, 0, 0, 1, 0, uint8_t(orientation), 0, 0, // SHORT
                            0,    0,    0,   0}; // no next directory
    appendSegment(out, 0xE1, exif, sizeof exif);
}

// Whether a segment of the frame (tables, frame and scan headers, restart interval) that the
// pixels need: these carry no words. Every APPn and COM carries what its writer wants.
bool pictureSegment(uint8_t marker)
{
    return (marker >= 0xC0 && marker <= 0xCF) || (marker >= 0xDA && marker <= 0xDF);
}

struct Segment {
    uint8_t marker;
    const uint8_t *payload;
    size_t size;
    size_t end; // just after the segment
};

// The segment whose marker is at `p`, checked against the file's end.
std::optional<Segment> segmentAt(const std::vector<uint8_t> &b, size_t p)
{
    if (p + 4 > b.size())
        return std::nullopt;
    const size_t length = size_t(b[p + 2]) << 8 | b[p + 3];
    if (length < 2 || p + 2 + length > b.size())
        return std::nullopt;
    return Segment{b[p + 1], &b[p + 4], length - 2, p + 2 + length};
}

// Copies a segment the cleaned file keeps, in the form it keeps it: the JFIF header without
// its thumbnail, Adobe's colour transform without whatever follows it, the colour profile and
// the frame's own segments as they are. Everything else is left out.
void keepSegment(std::vector<uint8_t> &out, const Segment &s, bool &jfifKept)
{
    static const char jfif[] = {'J', 'F', 'I', 'F', 0};
    static const char icc[] = "ICC_PROFILE"; // with its terminating zero
    static const char adobe[] = {'A', 'd', 'o', 'b', 'e'};
    if (pictureSegment(s.marker)) {
        appendSegment(out, s.marker, s.payload, s.size);
    } else if (s.marker == 0xE0 && !jfifKept && s.size >= 14 &&
               startsWith(s.payload, s.size, jfif, sizeof jfif)) {
        uint8_t header[14];
        std::memcpy(header, s.payload, 12); // identifier, version, density
        header[12] = header[13] = 0;        // no thumbnail
        appendSegment(out, 0xE0, header, sizeof header);
        jfifKept = true;
    } else if (s.marker == 0xE2 && startsWith(s.payload, s.size, icc, sizeof icc)) {
        appendSegment(out, s.marker, s.payload, s.size);
    } else if (s.marker == 0xEE && s.size >= 12 && startsWith(s.payload, s.size, adobe, sizeof adobe)) {
        appendSegment(out, s.marker, s.payload, 12);
    }
}

// The JPEG with every segment that can carry words left out, wherever it stands (before the
// first scan, between scans), and nothing after the end of the picture. The orientation of
// the first EXIF segment is kept in an EXIF segment of its own. Read and written here rather
// than by the metadata library: what is kept is a short, closed list, so a kind of segment
// nobody thought of, a second copy or a damaged one cannot slip through.
CleanedFile cleanJpegSegments(const std::vector<uint8_t> &in)
{
    if (in.size() < 4 || in[0] != 0xFF || in[1] != 0xD8)
        return CleanedFile::failure("not a JPEG file");
    const int orientation = MetadataRemover::jpegOrientation(in);
    std::vector<uint8_t> out = {0xFF, 0xD8};
    out.reserve(in.size());
    bool jfifKept = false, orientationKept = orientation == 1;
    size_t p = 2;
    // The segments before the first scan.
    for (;;) {
        if (p + 1 >= in.size() || in[p] != 0xFF)
            return CleanedFile::failure("the JPEG headers are damaged");
        while (p + 2 < in.size() && in[p + 1] == 0xFF)
            ++p;
        const uint8_t marker = in[p + 1];
        if (jpeg::standaloneMarker(marker)) {
            p += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xD8)
            return CleanedFile::failure("the JPEG file has no picture data");
        const std::optional<Segment> s = segmentAt(in, p);
        if (!s)
            return CleanedFile::failure("a marker segment runs past the end of the file");
        if (!orientationKept && !(s->marker == 0xE0 && !jfifKept)) {
            appendOrientationExif(out, orientation);
            orientationKept = true;
        }
        keepSegment(out, *s, jfifKept);
        p = s->end;
        if (marker == 0xDA)
            break;
    }
    // The scans. Entropy-coded data holds 0xFF only before 0x00 or a restart marker; any
    // other marker is a segment between scans, or the end of the picture. Fill bytes before a
    // marker go: kept before a segment that goes, they would join what follows it into a
    // marker of their own.
    while (p < in.size()) {
        const auto *ff = static_cast<const uint8_t *>(std::memchr(&in[p], 0xFF, in.size() - p));
        size_t at = ff ? size_t(ff - in.data()) : in.size();
        const size_t dataEnd = at;
        while (at + 1 < in.size() && in[at + 1] == 0xFF)
            ++at;
        if (at + 1 >= in.size()) {
            out.insert(out.end(), in.begin() + long(p), in.end()); // no end marker: as it is
            break;
        }
        const uint8_t marker = in[at + 1];
        out.insert(out.end(), in.begin() + long(p), in.begin() + long(dataEnd));
        if (marker == 0x00 || jpeg::standaloneMarker(marker)) {
            out.insert(out.end(), {0xFF, marker});
            p = at + 2;
            continue;
        }
        if (marker == 0xD9) {
            out.insert(out.end(), {0xFF, 0xD9});
            break; // whatever follows (phones append more pictures there) stays behind
        }
        const std::optional<Segment> s = segmentAt(in, at);
        if (!s)
            return CleanedFile::failure("a marker segment runs past the end of the file");
        keepSegment(out, *s, jfifKept);
        p = s->end;
    }
    return out;
}

} // namespace

CleanedFile MetadataRemover::cleanJpeg(const std::vector<uint8_t> &jpeg)
{
    return cleanJpegSegments(jpeg);
}

int MetadataRemover::jpegOrientation(const std::vector<uint8_t> &jpeg)
{
    return jpegOrientationFromStart(jpeg).value_or(1);
}

std::optional<int> MetadataRemover::jpegOrientationFromStart(const std::vector<uint8_t> &start)
{
    // Read here rather than by the metadata library, which is loaded only to clean a file:
    // the segments before the first scan, and in them the first EXIF segment.
    if (start.size() < 4)
        return std::nullopt;
    if (start[0] != 0xFF || start[1] != 0xD8)
        return 1;
    static const uint8_t exifId[] = {'E', 'x', 'i', 'f', 0, 0};
    size_t p = 2;
    while (p + 4 <= start.size()) {
        if (start[p] != 0xFF || start[p + 1] == 0xDA || start[p + 1] == 0xD9 ||
            jpeg::standaloneMarker(start[p + 1]))
            return 1;
        const size_t length = size_t(start[p + 2]) << 8 | start[p + 3];
        if (length < 2)
            return 1;
        if (p + 2 + length > start.size())
            return std::nullopt;
        if (start[p + 1] == 0xE1 && length >= 2 + sizeof exifId &&
            std::memcmp(&start[p + 4], exifId, sizeof exifId) == 0)
            return orientationInExif(&start[p + 4 + sizeof exifId], length - 2 - sizeof exifId);
        p += 2 + length;
    }
    return std::nullopt;
}

} // namespace tovrel
