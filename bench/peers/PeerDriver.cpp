// One whole command per run, as the other tools are timed: read, prepare, write.
//   tovrel_peer_driver job SOURCE.jpg WATERMARK.png OUT.jpg
//       width 1024 with Lanczos3, watermark 5 px inside the bottom-right corner, JPEG 90
//   tovrel_peer_driver resize SOURCE.bmp FILTER OUT.bmp
//       width 1024 with FilterTable[FILTER]
// TOVREL_SCALAR=1 forces the scalar resampler, TOVREL_SCALAR=avx2 the 256-bit one, TOVREL_THREADS=N limits
// its threads.
#include "imaging/JpegEncoder.h"
#include "imaging/PicMod.h"
#include "imaging/PictureLoader.h"
#include "imaging/Resample.h"
#include "imaging/detail/Codecs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

using namespace tovrel;

namespace
{

std::unique_ptr<Picture> load(const char *file)
{
    Result<std::unique_ptr<Picture>> p = LoadPictureFile(file);
    if (!p)
        throw std::runtime_error(std::string(file) + ": " + p.error());
    return std::move(p.value());
}

void write(const char *file, const std::vector<uint8_t> &bytes)
{
    std::FILE *f = std::fopen(file, "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        throw std::runtime_error(std::string("cannot write ") + file);
}

} // namespace

int main(int argc, char **argv)
{
    if (const char *s = std::getenv("TOVREL_SCALAR"))
        setResampleVectorLimit(std::strcmp(s, "avx2") == 0 ? ResampleVector::Avx2 : ResampleVector::None);
    if (const char *t = std::getenv("TOVREL_THREADS"))
        setResampleThreads(std::atoi(t));
    try {
        if (argc == 5 && std::strcmp(argv[1], "job") == 0) {
            std::unique_ptr<Picture> picture = load(argv[2]);
            const std::unique_ptr<Picture> watermark = load(argv[3]);
            ResizePicture(*picture, 1024, 5);
            AddWatermark(*picture, *watermark, WatermarkCorner::RightBottom, -5, -5);
            write(argv[4], PictureToJPEG(*picture, 90));
            return 0;
        }
        if (argc == 5 && std::strcmp(argv[1], "resize") == 0) {
            std::unique_ptr<Picture> picture = load(argv[2]);
            ResizePicture(*picture, 1024, std::atoi(argv[3]));
            write(argv[4], picture->save());
            return 0;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: %s job SOURCE.jpg WATERMARK.png OUT.jpg | resize SOURCE.bmp FILTER OUT.bmp\n",
                 argv[0]);
    return 2;
}
