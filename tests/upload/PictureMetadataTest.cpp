// What is left of a picture's metadata when it is sent, read back with exiftool (an
// independent reader), and how a modified photo is turned upright by its orientation tag.

#include "FakeRows.h"
#include "TestHost.h"
#include "imaging/JpegEncoder.h"
#include "imaging/MetadataRemover.h"
#include "imaging/PicMod.h"
#include "imaging/PictureLoader.h"
#include "upload/PicturePreparation.h"
#include "upload/PictureUploadJob.h"

#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

using Bytes = std::vector<uint8_t>;

// Gives the whole file as bytes. A file that cannot be opened gives an empty vector, which the
// comparisons below then see as a mismatch.
Bytes readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path &path, const Bytes &bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before exiftool, the loader or PreparePicture reads it on the next line.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes bytesOf(const std::string &text)
{
    // Each char becomes one byte, and embedded NULs are kept. That matters for identifiers built
    // with an explicit length, such as the 4-byte "MPF" one below.
    return Bytes(text.begin(), text.end());
}

bool contains(const Bytes &haystack, const std::string &needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Runs a command and gives what it printed; the test fails when it does not exit with 0.
std::string run(const std::string &command)
{
    std::string output;
    // Standard error is merged into the pipe, so exiftool's complaints show up in the failure
    // message and in the returned text.
    FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 4096> buffer;
    size_t n;
    // fread returns 0 at end of output or on a read error, and either one ends the loop.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    // pclose gives the command's wait status, which is zero only when the command exited with 0.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    // The output is returned even after a failed command, so a caller comparing it sees what was
    // actually printed.
    return output;
}

std::string quoted(const fs::path &path)
{
    // Every path built in this file lies under dir with fixed names and contains no single quote.
    // Wrapping it in single quotes is therefore enough for the shell to treat it as one word.
    return "'" + path.string() + "'";
}

// Everything exiftool finds in the file, unknown tags and duplicates included.
std::string exiftoolDump(const fs::path &file)
{
    // -a keeps duplicate tags and -u shows unknown ones, so a second copy of a secret is not
    // hidden. -G1 prefixes each line with its group, for example "[IFD1]", which later tests
    // search for. -s prints tag names instead of descriptions.
    return run("exiftool -a -u -G1 -s " + quoted(file));
}

std::string exiftoolDump(const Bytes &bytes, const fs::path &scratch)
{
    // exiftool reads from a file, so the bytes are written to the scratch path first. Each call
    // overwrites the previous scratch contents.
    writeFile(scratch, bytes);
    return exiftoolDump(scratch);
}

// The words written into the fixtures' metadata: none may reach a host.
const char *const Secrets[] = {"Phonemaker", "Pocket1",    "JaneOwner", "JaneCopy",     "MyHomeText",
                               "SN123456",   "JaneXmp",    "JaneIptc",  "Lyon",         "ComText",
                               "UserNote",   "TrailerCam", "MpfOwner",  "ZippedSecret", "ITextTitle"};

void expectNoSecrets(const Bytes &bytes, const std::string &dump)
{
    // Both checks are needed. The raw bytes catch copies exiftool does not parse, such as the
    // trailer picture. The dump catches text stored compressed, like the zTXt comment, whose words
    // never appear literally in the bytes.
    for (const char *secret : Secrets) {
        EXPECT_FALSE(contains(bytes, secret)) << secret << " is still in the bytes";
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret << " is still read by exiftool:\n" << dump;
    }
    // Coordinates are written as numbers, so the check is for any tag whose name contains GPS
    // rather than for a value.
    EXPECT_EQ(dump.find("GPS"), std::string::npos) << dump;
}

// A minimal display profile, its white point its one tag: exiftool and the metadata library
// both take it for one.
Bytes iccProfile()
{
    // 164 bytes = 128-byte header + 4-byte tag count + one 12-byte tag entry + 20 bytes of XYZ
    // data. Multi-byte fields are big-endian, so only their last byte is set.
    Bytes p(164, 0);
    p[3] = 164; // size, big-endian
    std::memcpy(&p[4], "none", 4);
    // Version bytes 8 and 9 give major version 2 and minor 1.0.
    p[8] = 2;
    p[9] = 0x10;
    std::memcpy(&p[12], "mntr", 4);
    std::memcpy(&p[16], "RGB ", 4);
    std::memcpy(&p[20], "XYZ ", 4);
    std::memcpy(&p[36], "acsp", 4);
    // The tag table starts at 128. Its count fills bytes 128–131, and the single entry's
    // signature, offset and size fill 132–143.
    p[131] = 1; // tag count
    std::memcpy(&p[132], "wtpt", 4);
    p[139] = 144; // offset
    p[143] = 20;  // size
    std::memcpy(&p[144], "XYZ ", 4);
    // XYZ values are s15Fixed16, so 1.0 is 0x00010000. Its set byte is the second of each 4-byte
    // field starting at 152, 156 and 160.
    p[153] = 1; // X = 1.0
    p[157] = 1;
    p[161] = 1;
    return p;
}

// Where the first marker of a JPEG that is not an APPn or COM segment starts.
size_t firstTableMarker(const Bytes &jpeg)
{
    // Starts just after SOI. Each APPn (E0–EF) or COM (FE) segment is skipped by 2 marker bytes
    // plus its length, which counts its own two bytes. For example, APP0 with length 16 at offset
    // 2 moves p to 20.
    size_t p = 2;
    while (p + 4 <= jpeg.size() && ((jpeg[p + 1] >= 0xE0 && jpeg[p + 1] <= 0xEF) || jpeg[p + 1] == 0xFE))
        p += 2 + (size_t(jpeg[p + 2]) << 8 | jpeg[p + 3]);
    return p;
}

Bytes segment(uint8_t marker, const Bytes &payload)
{
    // The length field counts itself but not the marker. A 7-byte payload therefore gets 00 09.
    // The field can only hold payloads of up to 65533 bytes.
    Bytes s{0xFF, marker, uint8_t((payload.size() + 2) >> 8), uint8_t(payload.size() + 2)};
    s.insert(s.end(), payload.begin(), payload.end());
    return s;
}

// From the first SOS marker to the first EOI: the compressed pixels.
Bytes scans(const Bytes &jpeg)
{
    const uint8_t sos[] = {0xFF, 0xDA}, eoi[] = {0xFF, 0xD9};
    // With no SOS, begin is end and the result is empty.
    auto begin = std::search(jpeg.begin(), jpeg.end(), std::begin(sos), std::end(sos));
    // Inside entropy-coded data a 0xFF byte is followed by 00 or a restart marker, so the first FF
    // D9 after SOS is the first picture's EOI. Anything appended after it, like the trailer JPEG,
    // is left out.
    auto end = std::search(begin, jpeg.end(), std::begin(eoi), std::end(eoi));
    // EOI is included when found. Without it, the scans run to the end of the input.
    return Bytes(begin, end == jpeg.end() ? end : end + 2);
}

Bitmap decoded(const Bytes &bytes, const fs::path &scratch)
{
    writeFile(scratch, bytes);
    const auto picture = LoadPictureFile(scratch.string());
    // A file that fails to load yields an empty Bitmap, which samePixels rejects.
    return picture ? picture.value()->toBitmap() : Bitmap();
}

bool samePixels(const Bitmap &a, const Bitmap &b)
{
    // The width() > 0 guard keeps two failed decodes from counting as equal.
    return a.width() == b.width() && a.height() == b.height() && a.width() > 0 &&
           std::memcmp(a.data(), b.data(), a.byteSize()) == 0;
}

// Photo-like pixels, distinct in every corner so that a wrong turn shows.
Bitmap photo(int32_t w, int32_t h)
{
    // Three bytes per pixel. w and h must be at least 2 because of the divisions. For 16×8, the
    // corners are (0,0,0), (255,0,105), (0,255,91) and (255,255,196), so any flip or turn moves a
    // distinct colour.
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t *p = b.row(y) + size_t(x) * 3;
            p[0] = uint8_t(x * 255 / (w - 1));
            p[1] = uint8_t(y * 255 / (h - 1));
            p[2] = uint8_t((x * 7 + y * 13) % 256);
        }
    return b;
}

// PNG chunks by type, in order.
std::vector<std::string> pngChunks(const Bytes &png)
{
    std::vector<std::string> types;
    // Skips the 8-byte signature. A chunk is length (4), type (4), data and CRC (4), hence the 12
    // + length step. The walk stops when fewer than 12 bytes remain.
    for (size_t p = 8; p + 12 <= png.size();) {
        const size_t length =
            size_t(png[p]) << 24 | size_t(png[p + 1]) << 16 | size_t(png[p + 2]) << 8 | png[p + 3];
        types.emplace_back(reinterpret_cast<const char *>(&png[p + 4]), 4);
        p += 12 + length;
    }
    return types;
}

class PictureMetadataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Each run starts from an empty directory, so fixtures left over from an earlier run are
        // never reused.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The profile must exist before makeJpeg, because exiftool reads it from this file.
        writeFile(dir / "profile.icc", iccProfile());
        makeJpeg();
        makePng();
        // makeTiff must follow makePng because it converts screen.png.
        makeTiff();
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    // A phone photo: EXIF with camera, owner, text, GPS and orientation 6, XMP, IPTC, a
    // comment, a colour profile, a multi-picture index and a second picture after the end.
    static void makeJpeg()
    {
        const fs::path file = dir / "phone.jpg";
        // A 16×8 picture without metadata, encoded at quality 90, into which exiftool then writes
        // the tags.
        writeFile(file, PictureToJPEG(Picture(photo(16, 8)), 90));
        // Orientation#=6 writes the number itself rather than a description. The <= form loads the
        // profile from the file written in SetUpTestSuite.
        run("exiftool -q -overwrite_original -Make=Phonemaker -Model=Pocket1 -Artist=JaneOwner "
            "-Copyright=JaneCopy -ImageDescription=MyHomeText -SerialNumber=SN123456 -UserComment=UserNote "
            "-GPSLatitude=45.76 -GPSLatitudeRef=N -GPSLongitude=4.83 -GPSLongitudeRef=E -Orientation#=6 "
            "-XMP-dc:Creator=JaneXmp -IPTC:By-line=JaneIptc -IPTC:City=Lyon -Comment=ComText "
            "'-ICC_Profile<=" +
            (dir / "profile.icc").string() + "' " + quoted(file));
        const fs::path trailer = dir / "trailer.jpg";
        // A small grey picture with its own EXIF (Make=TrailerCam), appended after the main
        // picture's EOI below.
        writeFile(trailer, PictureToJPEG(Picture(Bitmap(4, 4, 0x80)), 50));
        run("exiftool -q -overwrite_original -Make=TrailerCam " + quoted(trailer));

        Bytes jpeg = readFile(file);
        // Only the MPF identifier plus the secret text: enough for a remover to meet an APP2 of
        // this kind and for contains() to find the word.
        Bytes mpf = bytesOf(std::string("MPF\0", 4) + "MM MpfOwner");
        const Bytes app2 = segment(0xE2, mpf);
        // The segment is inserted after the existing APPn and COM segments, before the tables,
        // where a metadata segment is expected to sit.
        jpeg.insert(jpeg.begin() + long(firstTableMarker(jpeg)), app2.begin(), app2.end());
        const Bytes second = readFile(trailer);
        jpeg.insert(jpeg.end(), second.begin(), second.end());
        writeFile(file, jpeg);
    }

    // A PNG with text in tEXt, zTXt and iTXt chunks, EXIF in eXIf and XMP.
    static void makePng()
    {
        const fs::path file = dir / "screen.png";
        QImage image(8, 6, QImage::Format_RGB32);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y, qRgb(x * 30, y * 40, 128));
        // Qt writes a PNG with no text chunks, so everything below comes from exiftool.
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
        std::string zipped;
        for (int i = 0; i < 20; ++i)
            zipped += "ZippedSecret ";
        run("exiftool -q -overwrite_original -Make=Phonemaker -GPSLatitude=45.76 -GPSLatitudeRef=N "
            "-XMP-dc:Creator=JaneXmp -PNG:Author=JaneOwner " +
            quoted(file));
        // -z makes exiftool compress the text. The repeated word therefore appears only in the
        // dump, never in the raw bytes.
        run("exiftool -q -overwrite_original -z '-PNG:Comment=" + zipped + "' " + quoted(file));
        // The fixture test checks that these three commands produced tEXt, zTXt, iTXt and eXIf
        // chunks.
        run("exiftool -q -overwrite_original '-PNG:Title=ITextTitle \xc3\xa9' " + quoted(file));
    }

    static void makeTiff()
    {
        const fs::path file = dir / "scan.tif";
        ASSERT_TRUE(QImage(QString::fromStdString((dir / "screen.png").string()))
                        .save(QString::fromStdString((dir / "plain.bmp").string()), "BMP"));
        // ImageMagick writes uncompressed strips, so the pixels sit in the file as plain bytes.
        run("convert " + quoted(dir / "plain.bmp") + " -compress none " + quoted(file));
        // The copy is taken before tagging. plain.tif therefore stays a TIFF with nothing private
        // in it, which is used by FilesWithNothingPrivateGoByteForByte.
        fs::copy_file(file, dir / "plain.tif");
        run("exiftool -q -overwrite_original -Make=Phonemaker -Model=Pocket1 -Artist=JaneOwner "
            "-Copyright=JaneCopy -ImageDescription=MyHomeText -GPSLatitude=45.76 -GPSLatitudeRef=N "
            "-UserComment=UserNote -XMP-dc:Creator=JaneXmp -IPTC:City=Lyon " +
            quoted(file));
    }

    static std::string path(const char *name) { return (dir / name).string(); }

    static UploadOptions cleaning()
    {
        // modify stays at its default here. Tests that re-encode turn it on themselves.
        UploadOptions o;
        o.removeMetadata = true;
        o.autoOrient = true;
        return o;
    }

    // The process id keeps parallel runs of the suite from sharing, or deleting, each other's
    // files.
    static inline const fs::path dir = fs::path("upload-tmp") / ("metadata-" + std::to_string(getpid()));
};

// Without this check, a fixture that exiftool failed to tag would make every removal test pass
// without proving anything.
TEST_F(PictureMetadataTest, FixturesCarryTheMetadataTheTestsLookFor)
{
    const Bytes jpeg = readFile(path("phone.jpg"));
    const std::string jpegDump = exiftoolDump(path("phone.jpg"));
    for (const char *secret :
         {"Phonemaker", "JaneOwner", "MyHomeText", "JaneXmp", "Lyon", "ComText", "UserNote"})
        EXPECT_NE(jpegDump.find(secret), std::string::npos) << secret;
    EXPECT_NE(jpegDump.find("GPSLatitude"), std::string::npos);
    // The test relies on exiftool reporting the "mntr" class of iccProfile under this description.
    EXPECT_NE(jpegDump.find("Display Device Profile"), std::string::npos);
    EXPECT_TRUE(contains(jpeg, "MpfOwner"));
    EXPECT_TRUE(contains(jpeg, "TrailerCam"));
    const auto chunks = pngChunks(readFile(path("screen.png")));
    for (const char *type : {"tEXt", "zTXt", "iTXt", "eXIf"})
        EXPECT_NE(std::find(chunks.begin(), chunks.end(), type), chunks.end()) << type;
    EXPECT_NE(exiftoolDump(path("scan.tif")).find("JaneOwner"), std::string::npos);
}

TEST_F(PictureMetadataTest, JpegLosesPrivateMetadataAndKeepsProfileOrientationAndScans)
{
    const Bytes original = readFile(path("phone.jpg"));
    const Prepared prepared = PreparePicture(path("phone.jpg"), cleaning());
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    const Bytes &sent = prepared->bytes;
    EXPECT_EQ(prepared->name, path("phone.jpg"));
    EXPECT_EQ(prepared->note, "");

    const fs::path out = dir / "sent.jpg";
    expectNoSecrets(sent, exiftoolDump(sent, out));
    // -s -s -s -n prints the bare numeric value, so "6\n" means the orientation survived removal.
    EXPECT_EQ(run("exiftool -s -s -s -n -Orientation " + quoted(out)), "6\n");
    const Bytes profile = iccProfile();
    // -b dumps the profile bytes, which must match iccProfile exactly.
    EXPECT_EQ(run("exiftool -q -q -b -ICC_Profile " + quoted(out)),
              std::string(profile.begin(), profile.end()));
    // Identical scans show that the picture was not encoded anew. Only segments changed.
    EXPECT_EQ(scans(sent), scans(original));
    EXPECT_TRUE(samePixels(decoded(sent, out), decoded(original, dir / "original.jpg")));
    // Ending in FF D9 shows the appended trailer picture was dropped along with its EXIF.
    EXPECT_EQ(sent.end()[-2], 0xFF);
    EXPECT_EQ(sent.end()[-1], 0xD9); // nothing after the picture
}

TEST_F(PictureMetadataTest, PngIsSentWithoutTextOrExifChunks)
{
    const Prepared prepared = PreparePicture(path("screen.png"), cleaning());
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    const Bytes &sent = prepared->bytes;
    EXPECT_EQ(prepared->note, "");
    const fs::path out = dir / "sent.png";
    expectNoSecrets(sent, exiftoolDump(sent, out));
    // Only these chunk types may remain. Text, EXIF and any other ancillary chunk fails the check.
    for (const std::string &type : pngChunks(sent))
        EXPECT_TRUE(type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND")
            << type;
    EXPECT_TRUE(samePixels(decoded(sent, out), decoded(readFile(path("screen.png")), dir / "original.png")));
}

TEST_F(PictureMetadataTest, TiffLosesPrivateMetadataAndKeepsItsPixels)
{
    const Prepared prepared = PreparePicture(path("scan.tif"), cleaning());
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    const Bytes &sent = prepared->bytes;
    EXPECT_EQ(prepared->note, "");
    EXPECT_EQ(prepared->name, path("scan.tif"));
    const fs::path out = dir / "sent.tif";
    expectNoSecrets(sent, exiftoolDump(sent, out));
    EXPECT_TRUE(samePixels(decoded(sent, out), decoded(readFile(path("scan.tif")), dir / "original.tif")));
}

TEST_F(PictureMetadataTest, WithTheOptionOffTheOwnBytesAreSent)
{
    for (const char *name : {"phone.jpg", "scan.tif"}) {
        // The same options as the cleaning case, with only removal switched off, so the outcome
        // depends on that one option.
        UploadOptions options = cleaning();
        options.removeMetadata = false;
        const Prepared prepared = PreparePicture(path(name), options);
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        EXPECT_EQ(prepared->bytes, readFile(path(name))) << name;
        EXPECT_EQ(prepared->note, "") << name;
    }
}

TEST_F(PictureMetadataTest, FilesWithNothingPrivateGoByteForByte)
{
    // The same photo encoded without any metadata, to compare against the tagged fixture.
    writeFile(dir / "plain.jpg", PictureToJPEG(Picture(photo(16, 8)), 90));
    const Prepared once = PreparePicture(path("phone.jpg"), cleaning());
    ASSERT_TRUE(once.ok()) << once.error();
    // A picture that has already been cleaned is fed back in. Cleaning must then change nothing,
    // which shows a second pass is a no-op.
    writeFile(dir / "cleaned.jpg", once->bytes);
    for (const char *name : {"plain.jpg", "cleaned.jpg", "plain.tif"}) {
        const Prepared prepared = PreparePicture(path(name), cleaning());
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        EXPECT_EQ(prepared->bytes, readFile(path(name))) << name;
        EXPECT_EQ(prepared->note, "") << name;
    }
}

TEST_F(PictureMetadataTest, ReencodedPictureCarriesNoMetadata)
{
    UploadOptions options = cleaning();
    // With removal off, any metadata in the output would have to come from the encoder itself.
    options.removeMetadata = false; // the encoder alone must leave it all out
    options.modify = true;
    options.resize = UploadOptions::Resize::Width;
    options.width = 4;
    options.filterIndex = 0;
    for (const char *name : {"phone.jpg", "screen.png", "scan.tif"}) {
        const Prepared prepared = PreparePicture(path(name), options);
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        const std::string dump = exiftoolDump(prepared->bytes, dir / "resized.jpg");
        expectNoSecrets(prepared->bytes, dump);
        // Group prefixes printed by -G1. None may appear, not even an empty EXIF directory or a
        // profile.
        for (const char *group : {"[IFD0]", "[ExifIFD]", "[XMP", "[IPTC]", "[ICC", "Comment"})
            EXPECT_EQ(dump.find(group), std::string::npos) << name << ": " << group << "\n" << dump;
    }
}

// A copy of the photo whose EXIF segment is damaged in the given way.
Bytes damagedExif(const Bytes &jpeg, const std::function<void(Bytes &exif)> &damage)
{
    const uint8_t exifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    // Assumes the photo has an EXIF segment. start is then its FF E1 marker, 4 bytes before the
    // identifier.
    auto at = std::search(jpeg.begin(), jpeg.end(), std::begin(exifHeader), std::end(exifHeader));
    const size_t start = size_t(at - jpeg.begin()) - 4;
    // The big-endian length counts itself, so the segment ends at start + 2 + length.
    const size_t length = size_t(jpeg[start + 2]) << 8 | jpeg[start + 3];
    // The payload starts with "Exif\0\0". Byte order is then at index 6, the first directory
    // offset at 10, the entry count at 14, and the first entry's tag, type, count and value at 16,
    // 18, 20 and 24.
    Bytes payload(jpeg.begin() + long(start) + 4, jpeg.begin() + long(start + 2 + length));
    damage(payload);
    Bytes out(jpeg.begin(), jpeg.begin() + long(start));
    // Rebuilding through segment recomputes the length field from the payload after damage.
    const Bytes app1 = segment(0xE1, payload);
    out.insert(out.end(), app1.begin(), app1.end());
    out.insert(out.end(), jpeg.begin() + long(start + 2 + length), jpeg.end());
    return out;
}

// Damaged EXIF is no reason to send it: the segment goes with the rest.
TEST_F(PictureMetadataTest, DamagedMetadataIsRemovedToo)
{
    const Bytes photo = readFile(path("phone.jpg"));
    struct Case {
        const char *what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"first directory past the end", damagedExif(photo, [](Bytes &e) { e[10] = e[11] = e[12] = 0x7F; })},
        {"byte order unknown", damagedExif(photo, [](Bytes &e) { e[6] = e[7] = 'X'; })},
        {"entry count beyond the segment", damagedExif(photo, [](Bytes &e) { e[14] = e[15] = 0xFF; })},
        {"value count past the end", damagedExif(photo, [](Bytes &e) { e[20] = 0x7F; })},
        {"value offset past the end", damagedExif(photo, [](Bytes &e) { e[24] = e[25] = 0x7F; })},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir / "damaged.jpg", c.bytes);
        const Prepared prepared = PreparePicture(path("damaged.jpg"), cleaning());
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        EXPECT_EQ(prepared->note, "");
        expectNoSecrets(prepared->bytes, exiftoolDump(prepared->bytes, dir / "sent.jpg"));
        // The compressed pixels must come through untouched even when the EXIF could not be
        // parsed.
        EXPECT_EQ(scans(prepared->bytes), scans(c.bytes));
    }
}

// The first APP1 segment of a JPEG whose identifier starts with `id`.
Bytes app1Segment(const Bytes &jpeg, const std::string &id)
{
    // Walks segments from after SOI while each starts with 0xFF. It stops once it reaches bytes
    // that are not a marker.
    for (size_t p = 2; p + 4 <= jpeg.size() && jpeg[p] == 0xFF;) {
        const size_t length = size_t(jpeg[p + 2]) << 8 | jpeg[p + 3];
        // The length check makes sure the identifier fits inside the segment before it is
        // compared.
        if (jpeg[p + 1] == 0xE1 && length >= 2 + id.size() &&
            std::memcmp(&jpeg[p + 4], id.data(), id.size()) == 0)
            return Bytes(jpeg.begin() + long(p), jpeg.begin() + long(p + 2 + length));
        p += 2 + length;
    }
    ADD_FAILURE() << "no APP1 segment " << id;
    return {};
}

// `jpeg` with `segments` inserted after its APPn and COM segments.
Bytes withSegments(Bytes jpeg, const Bytes &segments)
{
    jpeg.insert(jpeg.begin() + long(firstTableMarker(jpeg)), segments.begin(), segments.end());
    return jpeg;
}

// Concatenation by value, used to chain segments and build payloads.
Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes xmpPacket(const std::string &creator)
{
    // A complete packet whose only property is a single dc:creator entry. Placing the secret in it
    // makes the packet's copy detectable.
    return bytesOf("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                   "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                   "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                   "<dc:creator><rdf:Seq><rdf:li>" +
                   creator +
                   "</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>"
                   "<?xpacket end='w'?>");
}

// A Photoshop resource block holding one resource.
Bytes photoshopBlock(uint16_t id, const Bytes &data)
{
    // Identifier, then one 8BIM resource: a 2-byte id, an empty name (length 0 plus a pad byte), a
    // 4-byte big-endian size and the data.
    Bytes block = bytesOf(std::string("Photoshop 3.0\0", 14)) + bytesOf("8BIM");
    block.insert(block.end(), {uint8_t(id >> 8), uint8_t(id), 0, 0});
    const size_t size = data.size();
    block.insert(block.end(), {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
    block = block + data;
    // Resource data is padded to an even length. Five bytes of data, for example, get one zero
    // after them.
    if (size % 2)
        block.push_back(0);
    return block;
}

// Each way a photo carries its private details beside or behind the first copy of them: the
// picture is cleaned of all of them, exiftool finds none, the pixels stay and so does the
// orientation of the first EXIF segment.
TEST_F(PictureMetadataTest, EveryCopyAndKindOfMetadataSegmentIsRemoved)
{
    const Bytes plain = PictureToJPEG(Picture(photo(16, 8)), 90);
    writeFile(dir / "exif.jpg", plain);
    run("exiftool -q -overwrite_original -Make=Phonemaker -Model=Pocket1 -Artist=JaneOwner "
        "-GPSLatitude=45.76 "
        "-GPSLatitudeRef=N -UserComment=UserNote " +
        quoted(dir / "exif.jpg"));
    // The secret-bearing EXIF segment is cut out whole, so it can be placed as a second copy
    // beside another EXIF segment.
    const Bytes secretExif = app1Segment(readFile(dir / "exif.jpg"), std::string("Exif\0\0", 6));
    writeFile(dir / "turned.jpg", plain);
    run("exiftool -q -overwrite_original -Orientation#=6 -Comment=First " + quoted(dir / "turned.jpg"));
    // This picture supplies the legitimate first EXIF segment, whose orientation 6 must survive
    // cleaning.
    const Bytes turned = readFile(dir / "turned.jpg"); // EXIF with only the orientation, one comment
    // Skipping the marker (2), length (2) and "Exif\0\0" (6) leaves the bare TIFF block, ready for
    // the Photoshop resource.
    const Bytes secretTiff(secretExif.begin() + 10, secretExif.end());

    // The EXIF segment with its first directory's next-directory pointer turned back on itself.
    Bytes looping = secretExif;
    {
        uint8_t *tiff = &looping[10];
        const bool little = tiff[0] == 'I';
        const auto read = [&](size_t at, int bytes) {
            uint32_t v = 0;
            for (int k = 0; k < bytes; ++k)
                v |= uint32_t(tiff[at + size_t(k)]) << (8 * (little ? k : bytes - 1 - k));
            return v;
        };
        // The next-directory pointer follows the entry count and 12 bytes per entry. With the
        // first directory at 8 and 5 entries, it sits at 8 + 2 + 60 = 70.
        const uint32_t first = read(4, 4);
        const size_t next = first + 2 + 12 * read(first, 2);
        // The pointer is set to the first directory's own offset, so a reader that follows it
        // blindly never stops.
        for (int k = 0; k < 4; ++k)
            tiff[next + size_t(k)] = tiff[4 + size_t(k)];
    }
    // The identifiers include their terminating NUL, which is why the lengths are given
    // explicitly.
    const std::string xmpId("http://ns.adobe.com/xap/1.0/\0", 29);
    const std::string extendedId("http://ns.adobe.com/xmp/extension/\0", 35);
    // Extended XMP layout: identifier, a 32-character slot filled with 'A', then the packet's full
    // length and an offset of zero as four big-endian bytes each, then the packet.
    Bytes extended = bytesOf(extendedId + std::string(32, 'A'));
    const Bytes extendedPacket = xmpPacket("JaneXmp");
    const size_t full = extendedPacket.size();
    extended.insert(extended.end(), {uint8_t(full >> 24), uint8_t(full >> 16), uint8_t(full >> 8),
                                     uint8_t(full), 0, 0, 0, 0});
    extended = extended + extendedPacket;
    Bytes commentAfterScan = turned;
    const Bytes lateComment = segment(0xFE, bytesOf("ComText"));
    // Inserted just before the final EOI, so this comment follows the compressed data rather than
    // the headers.
    commentAfterScan.insert(commentAfterScan.end() - 2, lateComment.begin(), lateComment.end());

    struct Case {
        const char *what;
        Bytes bytes;
        // The orientation expected in the output. The looping case is built on plain, which has no
        // tag, so it expects 1.
        int orientation;
    };
    const Case cases[] = {
        {"a second EXIF segment", withSegments(turned, secretExif), 6},
        {"a second comment", withSegments(turned, segment(0xFE, bytesOf("ComText"))), 6},
        {"a second standard XMP packet",
         withSegments(turned, segment(0xE1, bytesOf(xmpId) + xmpPacket("Nobody")) +
                                  segment(0xE1, bytesOf(xmpId) + xmpPacket("JaneXmp"))),
         6},
        {"an extended XMP packet",
         withSegments(turned, segment(0xE1, bytesOf(xmpId) + xmpPacket("Nobody")) + segment(0xE1, extended)),
         6},
        {"EXIF in a Photoshop resource block",
         withSegments(turned, segment(0xED, photoshopBlock(0x0422, secretTiff))), 6},
        {"a looping pointer beside a GPS block", withSegments(plain, looping), 1},
        {"a comment after the scan", commentAfterScan, 6},
        {"a segment of an unknown kind", withSegments(turned, segment(0xEB, bytesOf("JaneOwner"))), 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir / "shape.jpg", c.bytes);
        // Guards every case against a fixture that no longer carries any secret.
        EXPECT_TRUE(std::any_of(std::begin(Secrets), std::end(Secrets), [&](const char *secret) {
            return contains(c.bytes, secret);
        })) << "the fixture carries a secret";
        const Prepared prepared = PreparePicture(path("shape.jpg"), cleaning());
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        EXPECT_EQ(prepared->note, "");
        const fs::path out = dir / "shape-sent.jpg";
        expectNoSecrets(prepared->bytes, exiftoolDump(prepared->bytes, out));
        EXPECT_EQ(MetadataRemover::jpegOrientation(prepared->bytes), c.orientation);
        EXPECT_TRUE(samePixels(decoded(prepared->bytes, out), decoded(c.bytes, dir / "shape-original.jpg")));
    }
}

// Cut and scrambled copies of the photo: each is cleaned or refused with a reason, never
// crashes, and what comes out is a JPEG no larger than what went in.
TEST_F(PictureMetadataTest, HostileJpegsAreCleanedOrRefusedWithAReason)
{
    const Bytes photo = readFile(path("phone.jpg"));
    std::vector<Bytes> inputs;
    // Prefixes every 61 bytes, starting with the empty input, so cuts land at many points in
    // headers and data.
    for (size_t length = 0; length < photo.size(); length += 61)
        inputs.emplace_back(photo.begin(), photo.begin() + long(length));
    // A fixed seed makes the scrambled inputs the same on every run.
    std::mt19937 random(17);
    const size_t headers = scans(photo).empty() ? photo.size() : photo.size() - scans(photo).size();
    for (int i = 0; i < 300; ++i) {
        Bytes scrambled = photo;
        for (int flips = 0; flips < 1 + i % 4; ++flips)
            scrambled[2 + random() % (headers - 2)] = uint8_t(random());
        inputs.push_back(std::move(scrambled));
    }
    for (const Bytes &input : inputs) {
        const CleanedFile cleaned = MetadataRemover::cleanJpeg(input);
        if (cleaned.ok()) {
            ASSERT_GE(cleaned.value().size(), 2u);
            EXPECT_EQ(cleaned.value()[0], 0xFF);
            EXPECT_EQ(cleaned.value()[1], 0xD8);
            // Cleaning may only remove bytes, never add them.
            EXPECT_LE(cleaned.value().size(), input.size());
        } else {
            EXPECT_FALSE(cleaned.error().empty());
        }
        const int orientation = MetadataRemover::jpegOrientation(input);
        // Whatever the input, the orientation stays a legal value, and 1 is the fallback.
        EXPECT_TRUE(orientation >= 1 && orientation <= 8) << orientation;
    }
}

// The orientation is read without the metadata library, from hand-made EXIF: both byte
// orders, the value types a writer may use, and blocks that are cut, odd or out of range.
TEST(JpegOrientation, ReadFromTheFirstExifSegment)
{
    // An EXIF segment whose first directory holds `entries` (tag, type, count, value).
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    // Builds SOI, an optional JFIF APP0, an APP1 "Exif" segment around the TIFF block, and a bare
    // SOS header that ends the segments.
    const auto jpeg = [](bool little, std::vector<Entry> entries, size_t cut = 0, bool jfifFirst = true) {
        Bytes tiff;
        const auto put = [&](uint32_t v, int bytes) {
            for (int k = 0; k < bytes; ++k)
                tiff.push_back(uint8_t(v >> (8 * (little ? k : bytes - 1 - k))));
        };
        tiff.insert(tiff.end(), little ? "II" : "MM", (little ? "II" : "MM") + 2);
        put(42, 2);
        // The first directory starts right after the 8-byte header.
        put(8, 4);
        put(uint32_t(entries.size()), 2);
        for (const Entry &e : entries) {
            put(e.tag, 2);
            put(e.type, 2);
            put(e.count, 4);
            // SHORT and SSHORT values take 2 bytes, BYTE and SBYTE take 1, and all other types
            // take 4. The value is left-justified in the 4-byte field and padded with zeros.
            const int width = e.type == 3 || e.type == 8 ? 2 : e.type == 1 || e.type == 6 ? 1 : 4;
            put(e.value, width);
            for (int k = width; k < 4; ++k)
                tiff.push_back(0);
        }
        // A zero next-directory pointer ends the chain.
        put(0, 4);
        // cut trims bytes from the end of the block. One entry gives 8 + 2 + 12 + 4 = 26 bytes, so
        // cut 22 leaves only the byte order and 42.
        tiff.resize(tiff.size() - std::min(cut, tiff.size()));
        Bytes file{0xFF, 0xD8};
        if (jfifFirst)
            file.insert(file.end(), {0xFF, 0xE0, 0x00, 0x07, 'J', 'F', 'I', 'F', 0});
        // Length covers the field itself, the 6-byte identifier and the block. For a 26-byte block
        // that gives 34.
        const size_t length = 2 + 6 + tiff.size();
        file.insert(file.end(),
                    {0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length), 'E', 'x', 'i', 'f', 0, 0});
        file.insert(file.end(), tiff.begin(), tiff.end());
        file.insert(file.end(), {0xFF, 0xDA, 0x00, 0x02});
        return file;
    };
    // software comes first so that the orientation entry is not the directory's first.
    const Entry software{0x0131, 2, 4, 0}, six{0x0112, 3, 1, 6};
    struct Case {
        const char *what;
        Bytes file;
        int orientation;
    };
    const Case cases[] = {
        {"little-endian SHORT", jpeg(true, {software, six}), 6},
        {"big-endian SHORT", jpeg(false, {software, six}), 6},
        {"LONG", jpeg(false, {{0x0112, 4, 1, 8}}), 8},
        {"BYTE", jpeg(true, {{0x0112, 1, 1, 3}}), 3},
        {"EXIF before any other segment", jpeg(true, {six}, 0, false), 6},
        {"the first of two tags", jpeg(true, {six, {0x0112, 3, 1, 2}}), 6},
        {"no orientation tag", jpeg(true, {software}), 1},
        {"value out of range", jpeg(true, {{0x0112, 3, 1, 9}}), 1},
        {"zero", jpeg(true, {{0x0112, 3, 1, 0}}), 1},
        {"two values", jpeg(true, {{0x0112, 3, 2, 6}}), 1},
        {"a text type", jpeg(true, {{0x0112, 2, 1, 6}}), 1},
        {"directory cut short", jpeg(true, {software, six}, 10), 1},
        {"header only", jpeg(true, {six}, 22), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MetadataRemover::jpegOrientation(c.file), c.orientation) << c.what;

    // A start of the file that ends inside the segments asks for more; one past them does not.
    const Bytes whole = jpeg(false, {software, six});
    // whole is 2 + 9 + 48 + 4 = 63 bytes. Lengths 3, 15 and 58 all end inside a segment, so no
    // answer is possible yet.
    for (const size_t length : {size_t(3), size_t(15), whole.size() - 5})
        EXPECT_EQ(
            MetadataRemover::jpegOrientationFromStart(Bytes(whole.begin(), whole.begin() + long(length))),
            std::nullopt)
            << length;
    // 59 bytes end exactly after the EXIF segment, which is enough to read the tag.
    EXPECT_EQ(MetadataRemover::jpegOrientationFromStart(Bytes(whole.begin(), whole.end() - 4)), 6);
    EXPECT_EQ(MetadataRemover::jpegOrientationFromStart(bytesOf("GIF89a")), 1);

    Bytes directoryOutside = jpeg(true, {six});
    // 2 (SOI) + 9 (APP0) + 10 (marker, length, identifier) reaches the TIFF block. +4 is the
    // little-endian offset's low byte, so 0xF0 = 240 lies far past the 26-byte block.
    directoryOutside[2 + 9 + 10 + 4] = 0xF0; // the first directory's offset points past the block
    EXPECT_EQ(MetadataRemover::jpegOrientation(directoryOutside), 1);
    Bytes manyEntries = jpeg(false, {six});
    // In big-endian order byte +8 is the count's high byte, which turns 1 into 0xFF01 entries.
    manyEntries[2 + 9 + 10 + 8] = 0xFF; // an entry count far beyond the block
    EXPECT_EQ(MetadataRemover::jpegOrientation(manyEntries), 6) << "the tag comes before the block ends";
    manyEntries = jpeg(false, {software});
    manyEntries[2 + 9 + 10 + 8] = 0xFF;
    EXPECT_EQ(MetadataRemover::jpegOrientation(manyEntries), 1);
}

// Private tags on any page of a TIFF go; the pages' pixels stay where they were.
TEST_F(PictureMetadataTest, EveryPageOfATiffLosesItsPrivateTags)
{
    // The same BMP given twice produces a two-page TIFF.
    run("convert " + quoted(dir / "plain.bmp") + " " + quoted(dir / "plain.bmp") + " -compress none " +
        quoted(dir / "pages.tif"));
    run("exiftool -q -overwrite_original -IFD0:Make=Phonemaker -IFD1:Make=Phonemaker -IFD1:Model=Pocket1 "
        "-IFD1:Artist=JaneOwner -IFD1:Copyright=JaneCopy -IFD1:ImageDescription=MyHomeText " +
        quoted(dir / "pages.tif"));
    const Bytes original = readFile(dir / "pages.tif");
    // Confirms that exiftool really wrote the tags to the second page before removal is tested.
    ASSERT_NE(exiftoolDump(dir / "pages.tif").find("[IFD1]          Artist"), std::string::npos);
    const Prepared prepared = PreparePicture(path("pages.tif"), cleaning());
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    EXPECT_EQ(prepared->note, "");
    const std::string dump = exiftoolDump(prepared->bytes, dir / "pages-sent.tif");
    expectNoSecrets(prepared->bytes, dump);
    EXPECT_NE(dump.find("[IFD1]          ImageWidth"), std::string::npos) << "the second page is still there";
    // Equal length together with equal pixels shows the strips were left where they were.
    ASSERT_EQ(prepared->bytes.size(), original.size());
    EXPECT_TRUE(
        samePixels(decoded(prepared->bytes, dir / "pages-sent.tif"), decoded(original, dir / "pages.tif")));
}

// The first directory's entry for `tag` in a TIFF, where its type lies.
size_t tiffEntryType(const Bytes &tiff, uint16_t tag)
{
    const bool little = tiff[0] == 'I';
    const auto read = [&](size_t at, int bytes) {
        uint32_t v = 0;
        for (int k = 0; k < bytes; ++k)
            v |= uint32_t(tiff[at + size_t(k)]) << (8 * (little ? k : bytes - 1 - k));
        return v;
    };
    const uint32_t first = read(4, 4);
    // Returns the offset of the entry's type field, 2 bytes into the 12-byte entry after the tag.
    for (uint32_t k = 0; k < read(first, 2); ++k)
        if (read(first + 2 + 12 * k, 2) == tag)
            return first + 2 + 12 * k + 2;
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}

// A picture whose details cannot be removed for certain is held back: its row fails with the
// reason, nothing of it reaches the host, and the other pictures go.
TEST_F(PictureMetadataTest, APictureThatCannotBeCleanedIsHeldBackWithTheReason)
{
    Bytes tiff = readFile(path("scan.tif"));
    const size_t type = tiffEntryType(tiff, 315); // Artist
    // 0x6363 is written into both bytes of the type field.
    tiff[type] = tiff[type + 1] = 0x63;           // a type no reader knows
    writeFile(dir / "unknown-type.tif", tiff);
    TestHost control;
    FakeRows rows;
    UploadOptions options = cleaning();
    // The job uploads through the test host, whose record lists what reached it.
    options.host = HostLibrary::load(control.path());
    const int32_t held = rows.add(path("unknown-type.tif"));
    const int32_t clean = rows.add(path("phone.jpg"));
    {
        PictureUploadJob job(rows, [&] { return options; });
        ASSERT_TRUE(job.start());
        // The block ends the job's lifetime before the rows and the host's record are read.
        job.wait();
    }
    EXPECT_EQ(rows.row(held).state, "Failed");
    // rfind at position 0 is a prefix test. The text in parentheses after the prefix is left
    // unchecked.
    EXPECT_EQ(rows.row(held).reason.rfind(
                  "Not sent: its location, camera and owner details could not be removed (", 0),
              0u)
        << rows.row(held).reason;
    EXPECT_EQ(rows.row(clean).state, "Done");
    EXPECT_EQ(rows.row(clean).reason, "");
    const auto uploads = control.record().uploads;
    // Only the JPEG reached the host. Nothing of the held-back TIFF was uploaded.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_FALSE(contains(uploads[0].bytes, "Phonemaker"));
}

// The picture as the EXIF definition of each orientation describes it: which side of the
// viewed picture the stored first row and first column lie on.
Bitmap turnedAsDescribed(const Bitmap &stored, int orientation)
{
    enum Side { Top, Bottom, Left, Right };
    struct Sides {
        Side firstRow, firstColumn;
    };
    // Indexed by orientation 1–8; entry 0 is never used. For 6, the first row lies on the right
    // and the first column at the top.
    static const Sides sides[9] = {
        {},          {Top, Left},  {Top, Right},    {Bottom, Right}, {Bottom, Left},
        {Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}};
    const Sides s = sides[orientation];
    // When rows become columns, width and height swap. A 16×8 stored picture is viewed as 8×16.
    const bool rowsStandUp = s.firstRow == Left || s.firstRow == Right;
    const int32_t w = stored.width(), h = stored.height();
    Bitmap viewed(rowsStandUp ? h : w, rowsStandUp ? w : h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Stored row y lies at distance y from the first row's side, column x at distance
            // x from the first column's side.
            int32_t vx = 0, vy = 0;
            const auto place = [&](Side side, int32_t distance) {
                switch (side) {
                case Top:
                    vy = distance;
                    break;
                case Bottom:
                    // Distances are measured from the named side. Bottom and Right count back from
                    // the last row or column.
                    vy = viewed.height() - 1 - distance;
                    break;
                case Left:
                    vx = distance;
                    break;
                case Right:
                    vx = viewed.width() - 1 - distance;
                    break;
                }
            };
            place(s.firstRow, y);
            place(s.firstColumn, x);
            // For orientation 6, stored (x, y) goes to viewed (7 − y, x) in the 8×16 example, so
            // stored (0,0) ends up at the top-right.
            std::memcpy(viewed.row(vy) + size_t(vx) * 3, stored.row(y) + size_t(x) * 3, 3);
        }
    return viewed;
}

TEST_F(PictureMetadataTest, ModifiedPhotoIsTurnedUprightBeforeTheResize)
{
    UploadOptions options = cleaning();
    options.modify = true;
    options.resize = UploadOptions::Resize::Width;
    options.width = 5;
    // The same width, filter and quality are applied to the reference below, so any difference in
    // bytes comes from the turn or its order.
    options.filterIndex = 2;
    options.quality = 90;
    const auto turned = [](int orientation) {
        return dir / ("turned-" + std::to_string(orientation) + ".jpg");
    };
    std::string tagging = "exiftool";
    for (int orientation = 1; orientation <= 8; ++orientation) {
        fs::copy_file(path("phone.jpg"), turned(orientation), fs::copy_options::overwrite_existing);
        // The -execute separators put all eight taggings into one exiftool run.
        tagging += (orientation > 1 ? " -execute" : "") + std::string(" -Orientation#=") +
                   std::to_string(orientation) + " " + quoted(turned(orientation));
    }
    // -common_args adds -q and -overwrite_original to each of the eight commands.
    run(tagging + " -common_args -q -overwrite_original");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE("orientation " + std::to_string(orientation));
        const fs::path file = turned(orientation);
        // Makes sure each copy carries the intended tag, so the reference below is turned the
        // right way.
        ASSERT_EQ(MetadataRemover::jpegOrientation(readFile(file)), orientation);

        const Bitmap stored = decoded(readFile(file), dir / "stored.jpg");
        // The reference is turned first and resized second. Byte equality with the prepared JPEG
        // shows the preparation keeps that order.
        Picture reference(turnedAsDescribed(stored, orientation));
        ResizePicture(reference, options.width, options.filterIndex);
        const Prepared prepared = PreparePicture(file.string(), options);
        ASSERT_TRUE(prepared.ok()) << prepared.error();
        EXPECT_EQ(prepared->bytes, PictureToJPEG(reference, options.quality));
        EXPECT_EQ(prepared->name, JpegFileName(file.string()));

        // Stamped and framed pictures are turned too: the frame goes round the upright one.
        UploadOptions framed = cleaning();
        framed.modify = true;
        framed.border = true;
        framed.borderPicture = std::make_shared<Picture>(photo(4, 4));
        Picture reframed(turnedAsDescribed(stored, orientation));
        // The border is added around the upright picture, so the frame lies along the viewed edges
        // rather than the stored ones.
        AddBorder(reframed, *framed.borderPicture);
        const Prepared withBorder = PreparePicture(file.string(), framed);
        ASSERT_TRUE(withBorder.ok()) << withBorder.error();
        EXPECT_EQ(withBorder->bytes, PictureToJPEG(reframed, framed.quality));
    }
}

TEST_F(PictureMetadataTest, WithoutAutoOrientTheStoredPixelsAreResizedAsBefore)
{
    UploadOptions options = cleaning();
    options.autoOrient = false;
    options.modify = true;
    options.resize = UploadOptions::Resize::Width;
    options.width = 5;
    options.filterIndex = 2;
    const Bitmap stored = decoded(readFile(path("phone.jpg")), dir / "stored.jpg");
    // The stored pixels are resized with no turn, the reference this test expects when autoOrient
    // is off.
    Picture reference(stored);
    ResizePicture(reference, options.width, options.filterIndex);
    const Prepared prepared = PreparePicture(path("phone.jpg"), options);
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    EXPECT_EQ(prepared->bytes, PictureToJPEG(reference, options.quality));
    // Unmodified, the photo keeps its own pixels and its tag whatever the option.
    const Prepared unmodified = PreparePicture(path("phone.jpg"), cleaning());
    ASSERT_TRUE(unmodified.ok());
    // With no modification the scans are untouched whatever autoOrient says, since only segments
    // are removed.
    EXPECT_EQ(scans(unmodified->bytes), scans(readFile(path("phone.jpg"))));
}

} // namespace
