// A 3840x2160 picture pasted as picture data (Qt's own type, as a program hands it over) is
// read, written into the screenshots folder as PNG and listed; the reference is libpng itself
// writing the same pixels at the same (fast) compression level. Prints both times and the ratio.
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "capture/CaptureFolder.h"
#include "capture/PastedContent.h"
#include "picturelist/PictureListModel.h"

namespace
{

// Something like a screen: flat panels, a gradient and fine detail that compresses poorly.
QImage screenLikePicture()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    uint32_t noise = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            if (y < 400)
                row[x] = qRgb(40, 44, 52);
            else if (x < 1900)
                row[x] = qRgb(x * 255 / 1900, y * 255 / 2160, 128);
            else
                row[x] = (noise >> 16) & 1 ? qRgb(250, 250, 250) : qRgb(20, 20, 20 + (noise >> 24) % 40);
        }
    }
    return image;
}

void writeWithLibpng(const QImage &image, const char *fileName)
{
    FILE *file = std::fopen(fileName, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The pixels as 32-bit words (blue, green, red, unused in memory): libpng drops the filler
    // and swaps the order itself, as any writer of such a picture has it do.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

double medianSeconds(const std::function<void()> &work, int runs = 5)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace tovrel;
    const QImage picture = screenLikePicture();
    QTemporaryDir dir;
    const CaptureFolder folder(dir.path());
    PictureListModel list;

    const double reference =
        medianSeconds([&] { writeWithLibpng(picture, qPrintable(dir.filePath(QStringLiteral("ref.png")))); });
    const double pasted = medianSeconds([&] {
        QMimeData data;
        data.setImageData(picture);
        const PastedContent content = PastedContent::read(data);
        const auto saved = folder.savePng(QStringLiteral("Pasted.png"), content.image);
        if (!saved.ok())
            std::abort();
        list.AddPicture(saved.value().toStdString());
    });
    std::printf("libpng writing 3840x2160 at level 1: %.3f s\n", reference);
    std::printf("pasted 3840x2160 picture written and listed: %.3f s\n", pasted);
    std::printf("ratio: %.2f (target at most 1.20)\n", pasted / reference);
    return 0;
}
