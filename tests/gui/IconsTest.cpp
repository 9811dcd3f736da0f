/*
 * Checks the icons made by Icons by rendering them. Each toolbar image is drawn in the normal,
 * active and disabled modes at 16 and 48 px; the row, program and help book icons are drawn in
 * every mode; the blank row icon and the program picture are also checked. Helpers render an icon
 * into one pixel format, count pixels with non-zero alpha, and test whether every pixel has equal
 * red, green and blue.
 */
#include "gui/Icons.h"

#include <gtest/gtest.h>

#include <QImage>

#include <tuple>

using namespace tovrel;

namespace
{

// Each mode is paired with a label used in failure messages.
const std::pair<QIcon::Mode, const char *> kModes[] = {
    {QIcon::Normal, "normal"}, {QIcon::Active, "hot"}, {QIcon::Disabled, "disabled"}};

QImage drawn(const QIcon &icon, int size, QIcon::Mode mode)
{
    // The conversion gives every rendering the same format, so images compare pixel by pixel.
    return icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int paintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) != 0;
    return painted;
}

bool grey(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Transparent pixels are 0,0,0 in premultiplied form, so they pass as grey.
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    return true;
}

// Drawn at the size asked for, larger than the 24 pixels the icons are designed at, only when
// Qt's SVG icon engine is there; without it the icon would stay small or be empty.
void expectDrawnAt(const QIcon &icon, int size, QIcon::Mode mode, const char *what)
{
    const QImage image = drawn(icon, size, mode);
    EXPECT_EQ(image.size(), QSize(size, size)) << what << ": are Qt's SVG plug-ins (libqt6svg6) installed?";
    // More than an eighth must be painted, for example more than 32 of the 256 pixels at 16 px.
    EXPECT_GT(paintedPixels(image), size * size / 8) << what;
}

class ToolBarIcon : public testing::TestWithParam<std::tuple<int, int>>
{
};

TEST_P(ToolBarIcon, DrawsThreeDistinctStatesAtAnySize)
{
    const auto [image, size] = GetParam();
    const QIcon icon = toolBarIcon(image);
    for (const auto &[mode, name] : kModes)
        expectDrawnAt(icon, size, mode, name);

    const QImage normal = drawn(icon, size, QIcon::Normal);
    EXPECT_NE(drawn(icon, size, QIcon::Active), normal);
    EXPECT_NE(drawn(icon, size, QIcon::Disabled), normal);
    // A colour the palette does not map would stay in the disabled state.
    EXPECT_TRUE(grey(drawn(icon, size, QIcon::Disabled)));
    EXPECT_FALSE(grey(normal));
}

// Crosses image indices 0 to ToolBarImageCount−1 with sizes 16 and 48, naming each case like
// "Image3_48px".
INSTANTIATE_TEST_SUITE_P(Icons, ToolBarIcon,
                         testing::Combine(testing::Range(0, int(ToolBarImageCount)), testing::Values(16, 48)),
                         [](const testing::TestParamInfo<std::tuple<int, int>> &info) {
                             return "Image" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "px";
                         });

TEST(Icons, OutOfRangeToolBarImageIsNull)
{
    EXPECT_TRUE(toolBarIcon(-1).isNull());
    // ToolBarImageCount is one past the last valid index, so like −1 it gives a null icon.
    EXPECT_TRUE(toolBarIcon(ToolBarImageCount).isNull());
}

TEST(Icons, SingleStateIconsDrawInEveryMode)
{
    const std::pair<QIcon, const char *> icons[] = {
        {rowIcon(true), "current row"}, {programIcon(), "program"}, {helpBookIcon(), "help book"}};
    for (const auto &[icon, name] : icons)
        for (int size : {16, 48})
            for (const auto &[mode, modeName] : kModes)
                expectDrawnAt(icon, size, mode, (std::string(name) + ", " + modeName).c_str());
}

TEST(Icons, BlankRowIconKeepsTheRoomOfAnImage)
{
    const QIcon blank = rowIcon(false);
    ASSERT_FALSE(blank.isNull());
    const QImage image = drawn(blank, 16, QIcon::Normal);
    EXPECT_EQ(image.size(), QSize(16, 16));
    // The blank icon is not null and is drawn at 16×16, yet every pixel is fully transparent.
    EXPECT_EQ(paintedPixels(image), 0);
}

TEST(Icons, ProgramPictureHasTheSizeAsked)
{
    const QImage picture = programPicture(65, 71).toImage();
    EXPECT_EQ(picture.size(), QSize(65, 71));
    // More than half of the 65 × 71 = 4615 pixels, so over 2307, must be painted.
    EXPECT_GT(paintedPixels(picture), 65 * 71 / 2);
}

} // namespace
