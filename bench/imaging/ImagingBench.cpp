// Times of the imaging steps on generated pictures: the resampler per filter, the JPEG
// encoder, and the whole upload chain (load, resize, watermark, border, encode); the metadata
// removal and the upright turn that come before a picture is sent.
#include "imaging/JpegEncoder.h"
#include "imaging/MetadataRemover.h"
#include "imaging/Orientation.h"
#include "imaging/PicMod.h"
#include "imaging/PictureLoader.h"
#include "imaging/Resample.h"
#include "imaging/detail/Codecs.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <random>

using namespace tovrel;

namespace
{

Bitmap photo(int32_t w, int32_t h)
{
    // The fixed seed gives every run the same pixels. Red ramps across x and green down y. Blue is
    // the low seven bits of x^y plus 0 to 7 of noise, so at most 127+7=134 and never wraps.
    std::mt19937 rng(7);
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t *row = b.row(y);
        for (int32_t x = 0; x < w; ++x) {
            row[x * 3] = uint8_t(x * 255 / w);
            row[x * 3 + 1] = uint8_t(y * 255 / h);
            row[x * 3 + 2] = uint8_t(((x ^ y) & 0x7F) + (rng() & 7));
        }
    }
    return b;
}

// Function-local statics are built once, on the first call, and then shared by every benchmark.
// The 4000x3000 picture is generated only once per process.
const Bitmap &large()
{
    static const Bitmap b = photo(4000, 3000);
    return b;
}

const Bitmap &small()
{
    static const Bitmap b = photo(640, 480);
    return b;
}

void BM_ResampleWithFilter(benchmark::State &state)
{
    const int filter = int(state.range(0));
    // Argument 1 picks the source: 0 is the large picture scaled down, 1 is the small one scaled
    // up.
    Bitmap src = state.range(1) == 0 ? large() : small();
    const int32_t newWidth = state.range(1) == 0 ? 1024 : 1280;
    // The height keeps the aspect ratio by integer division: 1024*3000/4000 = 768 and 1280*480/640
    // = 960.
    const int32_t newHeight = newWidth * src.height() / src.width();
    for (auto _ : state) {
        // The target is made inside the loop, so its allocation is counted in each timing.
        Bitmap dst(newWidth, newHeight, 0);
        ResampleWithFilter(src, dst, filter);
        benchmark::DoNotOptimize(dst.data());
    }
    // The filter argument runs from 0 to 6, so FilterTable must have at least seven entries.
    state.SetLabel(std::string(FilterTable[filter].name) +
                   (state.range(1) == 0 ? " 4000x3000->1024" : " 640x480->1280"));
}
// Seven filters times two sizes gives fourteen runs.
BENCHMARK(BM_ResampleWithFilter)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_PictureToJPEG(benchmark::State &state)
{
    const Picture picture(large());
    size_t bytes = 0;
    for (auto _ : state)
        bytes = PictureToJPEG(picture, 90).size();
    // The size of the last encoding is reported, which shows how much the quality setting
    // compresses.
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PictureToJPEG)->Unit(benchmark::kMillisecond);

// Alpha is (x+y)%256, a diagonal ramp that wraps, since x+y reaches 378. The image goes through a
// PNG and decodePng, so the watermark is built the way a loaded PNG is.
Picture alphaWatermark()
{
    QImage image(300, 80, QImage::Format_ARGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgba(255, 255, 255, (x + y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return Picture::fromPng(
        codecs::decodePng(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())));
}

void BM_UploadChain(benchmark::State &state)
{
    // The JPEG is written once before timing, so each iteration includes reading and decoding it
    // from disk.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tovrel-bench-4000x3000.jpg";
    {
        const std::vector<uint8_t> jpeg = codecs::encodeJpeg(large(), 90);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // The enclosing block closes the stream, so the file is complete before the first load.
        out.write(reinterpret_cast<const char *>(jpeg.data()), std::streamsize(jpeg.size()));
    }
    const Picture watermark = alphaWatermark();
    const Picture border(photo(32, 32));
    size_t bytes = 0;
    for (auto _ : state) {
        auto loaded = LoadPictureFile(file.string());
        if (!loaded) {
            state.SkipWithError("cannot load the generated JPEG");
            // SkipWithError does not leave the loop by itself; break does.
            break;
        }
        Picture *picture = loaded.value().get();
        // These are the same resize, watermark and JPEG arguments as the peer driver's job
        // command.
        ResizePicture(*picture, 1024, 5);
        AddWatermark(*picture, watermark, WatermarkCorner::RightBottom, -5, -5);
        AddBorder(*picture, border);
        bytes = PictureToJPEG(*picture, 90).size();
    }
    state.counters["bytes"] = double(bytes);
    std::filesystem::remove(file);
}
BENCHMARK(BM_UploadChain)->Unit(benchmark::kMillisecond);

// A 12-megapixel photo with a comment and an XMP packet: the headers are rewritten and the
// scans copied.
void BM_RemoveJpegMetadata(benchmark::State &state)
{
    std::vector<uint8_t> jpeg = codecs::encodeJpeg(large(), 90);
    const auto segment = [](uint8_t marker, const std::string &payload) {
        // The two-byte big-endian length counts itself plus the payload: "a comment" gives 11,
        // written as 0x00 0x0B.
        std::vector<uint8_t> s{0xFF, marker, uint8_t((payload.size() + 2) >> 8), uint8_t(payload.size() + 2)};
        s.insert(s.end(), payload.begin(), payload.end());
        return s;
    };
    // The length 29 keeps the NUL that ends the identifier inside the payload.
    const std::string xmp = std::string("http://ns.adobe.com/xap/1.0/", 29) +
                            "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                            "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'/></x:xmpmeta>";
    // Both segments are inserted right after the two-byte start marker. The second insertion goes
    // in front, so the XMP segment precedes the comment.
    for (const auto &s : {segment(0xFE, "a comment"), segment(0xE1, xmp)})
        jpeg.insert(jpeg.begin() + 2, s.begin(), s.end());
    size_t bytes = 0;
    for (auto _ : state) {
        const CleanedFile cleaned = MetadataRemover::cleanJpeg(jpeg);
        if (!cleaned) {
            state.SkipWithError(cleaned.error().c_str());
            break;
        }
        bytes = cleaned.value().size();
    }
    state.counters["bytes in"] = double(jpeg.size());
    state.counters["bytes out"] = double(bytes);
}
BENCHMARK(BM_RemoveJpegMetadata)->Unit(benchmark::kMillisecond);

void BM_UprightBitmap(benchmark::State &state)
{
    for (auto _ : state) {
        Bitmap upright = UprightBitmap(large(), int(state.range(0)));
        benchmark::DoNotOptimize(upright.data());
    }
    state.SetLabel("4000x3000, orientation " + std::to_string(state.range(0)));
}
// One run is made for each orientation value, 3 and 6.
BENCHMARK(BM_UprightBitmap)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
