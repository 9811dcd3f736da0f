// The program's own region choice on a frozen screen: a drag takes the region, a click the
// whole screen, Esc nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "gui/ScreenGrab.h"

namespace
{

using namespace tovrel;

// One frozen 200 by 100 white screen with a single red pixel at (50, 20) serves all three cases;
// each case names its action and the size it expects back, or none for Esc.
TEST(RegionChooser, DragClickAndEsc)
{
    QImage screen(200, 100, QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setPixel(50, 20, qRgb(255, 0, 0));
    const struct {
        const char *what;
        std::function<void(QWidget *)> act;
        std::optional<QSize> size;
    } cases[] = {
        {"drag",
         [](QWidget *w) {
             // Dragging from (50, 20) to (90, 60) gives 90 - 50 = 40 by 60 - 20 = 40, and the
             // region's top-left pixel is the red one.
             QTest::mousePress(w, Qt::LeftButton, {}, QPoint(50, 20));
             QTest::mouseMove(w, QPoint(90, 60));
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(90, 60));
         },
         QSize(40, 40)},
        {"click", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); },
         QSize(200, 100)},
        {"esc", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }, std::nullopt},
    };
    for (const auto &c : cases) {
        // chooseScreenRegion blocks in its modal loop, so the action is queued 50 ms ahead and
        // finds the chooser as the active modal widget once it is up.
        QTimer::singleShot(50, [&c] {
            auto *chooser = qobject_cast<RegionChooser *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            c.act(chooser);
        });
        const std::optional<QImage> chosen = chooseScreenRegion(screen);
        // Esc must give no image at all, while the drag and the click must each give one.
        ASSERT_EQ(chosen.has_value(), c.size.has_value()) << c.what;
        if (chosen) {
            EXPECT_EQ(chosen->size(), *c.size) << c.what;
            if (std::string(c.what) == "drag")
                EXPECT_EQ(chosen->pixel(0, 0), qRgb(255, 0, 0));
        }
    }
}

} // namespace
