// MetadataRemover's TIFF side: private tags leave every directory of the file (each page,
// each sub-picture), their values overwritten with zeros where they lay, so that the pixels,
// their strips and every offset into the file stay exactly where they were.
#include "imaging/MetadataRemover.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <set>

namespace tovrel
{

namespace
{

// Tags that name a person, a device, a place or a time, or hold free text or another
// block of metadata. The document and page names are the file's name as a rule, which is
// sent anyway, and the software is no one's.
constexpr uint16_t PrivateTags[] = {
    270,   // ImageDescription
    271,   // Make
    272,   // Model
    306,   // DateTime
    315,   // Artist
    316,   // HostComputer
    700,   // XMP
    33432, // Copyright
    33723, // IPTC
    34377, // Photoshop resources
    36867, // DateTimeOriginal
    36868, // DateTimeDigitized
    37395, // ImageHistory
    37500, // MakerNote
    37510, // UserComment
    37724, // ImageSourceData (Photoshop layers)
    40091, // XPTitle
    40092, // XPComment
    40093, // XPAuthor
    40094, // XPKeywords
    40095, // XPSubject
    42016, // ImageUniqueID
    42032, // CameraOwnerName
    42033, // BodySerialNumber
    42034, // LensSpecification
    42035, // LensMake
    42036, // LensModel
    42037, // LensSerialNumber
    50708, // UniqueCameraModel
    50735, // CameraSerialNumber
    50827, // OriginalRawFileName
    51105, // CameraLabel
};

// Tags whose value is the offset of a directory of metadata (EXIF, GPS, interoperability):
// the whole directory and everything it points to goes.
constexpr uint16_t MetadataDirectoryTags[] = {34665, 34853, 40965};

constexpr uint16_t SubIfdsTag = 330; // further pictures: cleaned like the pages

// The work is bounded whatever the file claims: directories visited, entries read.
constexpr size_t MaxDirectories = 4096;
constexpr size_t MaxEntries = size_t(1) << 20;

struct Failure {
    std::string reason;
};

struct Entry {
    uint16_t tag, type;
    uint32_t count, value;
    size_t at;      // where the value field lies in the file
    uint8_t raw[4]; // the value field's bytes as read
};

class TiffCleaner
{
public:
    // With `checkOnly`, the file is only read, and anything private found is a failure.
    TiffCleaner(std::vector<uint8_t> &t, bool checkOnly) : t_(t), checkOnly_(checkOnly) {}

    // Throws Failure when the file cannot be cleaned for certain.
    void clean()
    {
        if (t_.size() < 8)
            throw Failure{"the TIFF header is cut off"};
        little_ = t_[0] == 'I' && t_[1] == 'I';
        if (!little_ && !(t_[0] == 'M' && t_[1] == 'M'))
            throw Failure{"not a TIFF file"};
        if (read(2, 2) == 43)
            throw Failure{"BigTIFF files are not cleaned"};
        if (read(2, 2) != 42)
            throw Failure{"not a TIFF file"};
        std::deque<uint32_t> pictures = {read(4, 4)};
        while (!pictures.empty()) {
            const uint32_t offset = pictures.front();
            pictures.pop_front();
            if (offset == 0 || !visit(offset))
                continue;
            const std::vector<Entry> entries = directory(offset);
            const uint32_t next = read(offset + 2 + 12 * entries.size(), 4);
            std::vector<Entry> kept;
            for (const Entry &e : entries) {
                const bool metadataDirectory =
                    std::find(std::begin(MetadataDirectoryTags), std::end(MetadataDirectoryTags), e.tag) !=
                    std::end(MetadataDirectoryTags);
                const bool privateTag =
                    std::find(std::begin(PrivateTags), std::end(PrivateTags), e.tag) != std::end(PrivateTags);
                if (checkOnly_ && (metadataDirectory || privateTag))
                    throw Failure{"its directories overlap, so that removing a tag brings another back"};
                if (metadataDirectory) {
                    wipeValue(e);
                    wipeDirectory(e.value, 0);
                } else if (privateTag) {
                    wipeValue(e);
                } else {
                    if (e.tag == SubIfdsTag)
                        for (uint32_t k = 0; k < e.count && k < MaxDirectories; ++k)
                            pictures.push_back(valueAt(e, k));
                    kept.push_back(e);
                }
            }
            pictures.push_back(next);
            if (kept.size() != entries.size())
                rewrite(offset, entries.size(), kept, next);
        }
    }

private:
    uint32_t read(size_t at, int bytes) const
    {
        if (at > t_.size() || size_t(bytes) > t_.size() - at)
            throw Failure{"a directory points past the end of the file"};
        uint32_t v = 0;
        for (int k = 0; k < bytes; ++k)
            v |= uint32_t(t_[at + size_t(k)]) << (8 * (little_ ? k : bytes - 1 - k));
        return v;
    }

    void write(size_t at, int bytes, uint32_t v)
    {
        for (int k = 0; k < bytes; ++k)
            t_[at + size_t(k)] = uint8_t(v >> (8 * (little_ ? k : bytes - 1 - k)));
    }

    bool visit(uint32_t offset)
    {
        if (!visited_.insert(offset).second)
            return false; // a loop, or a directory shared by two pointers: cleaned once
        if (visited_.size() > MaxDirectories)
            throw Failure{"the file has too many directories"};
        return true;
    }

    std::vector<Entry> directory(uint32_t offset)
    {
        const size_t count = read(offset, 2);
        entries_ += count;
        if (entries_ > MaxEntries)
            throw Failure{"the file's directories are too large"};
        read(offset + 2 + 12 * count, 4); // the whole directory lies in the file
        std::vector<Entry> entries;
        entries.reserve(count);
        for (size_t k = 0; k < count; ++k) {
            const size_t at = offset + 2 + 12 * k;
            Entry e{uint16_t(read(at, 2)),
                    uint16_t(read(at + 2, 2)),
                    read(at + 4, 4),
                    read(at + 8, 4),
                    at + 8,
                    {}};
            std::copy_n(t_.begin() + long(at + 8), 4, e.raw);
            entries.push_back(e);
        }
        return entries;
    }

    static size_t typeSize(uint16_t type)
    {
        static const uint8_t sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
        return type < std::size(sizes) ? sizes[type] : 0;
    }

    // Where an entry's value lies and how long it is.
    std::pair<size_t, size_t> valueSpan(const Entry &e) const
    {
        const size_t size = typeSize(e.type);
        if (size == 0)
            throw Failure{"a directory entry has a type no reader knows"};
        if (e.count > t_.size() / size)
            throw Failure{"a value is larger than the file"};
        const size_t length = size * e.count;
        if (length <= 4)
            return {e.at, length};
        if (e.value > t_.size() || length > t_.size() - e.value)
            throw Failure{"a value lies past the end of the file"};
        return {e.value, length};
    }

    // The k-th LONG (or IFD) of an entry's value.
    uint32_t valueAt(const Entry &e, uint32_t k) const
    {
        const auto [at, length] = valueSpan(e);
        const size_t size = typeSize(e.type);
        if (size != 4 || size_t(k) * 4 >= length)
            return 0;
        return read(at + 4 * size_t(k), 4);
    }

    void wipeValue(const Entry &e)
    {
        const auto [at, length] = valueSpan(e);
        std::fill_n(t_.begin() + long(at), length, uint8_t(0));
    }

    // A directory of metadata, every value in it and every directory it points to.
    void wipeDirectory(uint32_t offset, int depth)
    {
        if (offset == 0 || depth > 4 || !visit(offset))
            return;
        const std::vector<Entry> entries = directory(offset);
        for (const Entry &e : entries) {
            const uint32_t pointer = e.value; // read before the value is wiped
            wipeValue(e);
            if (std::find(std::begin(MetadataDirectoryTags), std::end(MetadataDirectoryTags), e.tag) !=
                std::end(MetadataDirectoryTags))
                wipeDirectory(pointer, depth + 1);
        }
        std::fill_n(t_.begin() + long(offset), 2 + 12 * entries.size() + 4, uint8_t(0));
    }

    // The directory again with only the entries kept, in their order; the room the others
    // took is zeroed.
    void rewrite(uint32_t offset, size_t oldCount, const std::vector<Entry> &kept, uint32_t next)
    {
        std::fill_n(t_.begin() + long(offset), 2 + 12 * oldCount + 4, uint8_t(0));
        write(offset, 2, uint32_t(kept.size()));
        size_t at = offset + 2;
        for (const Entry &e : kept) {
            write(at, 2, e.tag);
            write(at + 2, 2, e.type);
            write(at + 4, 4, e.count);
            // A value that fits the entry sits in it as its bytes, not as a number.
            std::copy_n(&e.raw[0], 4, t_.begin() + long(at + 8));
            at += 12;
        }
        write(at, 4, next);
    }

    std::vector<uint8_t> &t_;
    const bool checkOnly_;
    bool little_ = true;
    std::set<uint32_t> visited_;
    size_t entries_ = 0;
};

} // namespace

CleanedFile MetadataRemover::cleanTiff(const std::vector<uint8_t> &tiff)
{
    std::vector<uint8_t> cleaned = tiff;
    try {
        TiffCleaner(cleaned, false).clean();
        // Values and directories of a hostile file may overlap: what was zeroed for one tag
        // can be read as another. The result is read again and must hold nothing private.
        TiffCleaner(cleaned, true).clean();
    } catch (const Failure &f) {
        return CleanedFile::failure(f.reason);
    }
    return cleaned;
}

} // namespace tovrel
