// A resize that reads its source through a window of a few rows, filled by a decoder on
// another thread, must give the bytes of the whole source resized, and must end cleanly
// when either side gives up.
#include "imaging/detail/RowWindow.h"
#include "ImagingTestUtil.h"

#include "imaging/ImagingError.h"
#include "imaging/Resample.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <thread>

using namespace tovrel;
using testutil::noise;
using testutil::samePixels;

namespace
{

// Plays a decoder: hands the source's rows to the window one by one, up to `rows` of them.
std::thread feed(RowWindow &window, const Bitmap &source, int32_t rows)
{
    return std::thread([&window, &source, rows] {
        bool whole = window.begin(source.width(), source.height()) == nullptr;
        for (int32_t y = 0; whole && y < rows; ++y) {
            uint8_t *row = window.row(y);
            if (!row) {
                whole = false;
                break;
            }
            std::memcpy(row, source.row(y), size_t(source.width()) * 3);
        }
        window.finish(whole && rows == source.height());
    });
}

} // namespace

// Shrinking tall pictures (many bands), odd sizes and a single destination row, for every
// filter, read through the smallest window the resampler allows, an odd one, and the whole.
TEST(RowWindow, StreamedResizeGivesTheBytesOfTheWholeSource)
{
    struct Case {
        int32_t sw, sh, dw, dh;
    };
    const Case cases[] = {{97, 2003, 31, 640}, {61, 999, 60, 997}, {45, 1201, 7, 187}, {33, 777, 5, 1}};
    for (const Case &c : cases) {
        const Bitmap source = noise(c.sw, c.sh, unsigned(c.sh));
        for (int filter = 0; filter < FilterCount; ++filter) {
            Bitmap whole(c.dw, c.dh);
            ResampleWithFilter(source, whole, filter);
            for (const int32_t rows : {StreamedRowsAtOnce, 3 * StreamedRowsAtOnce + 5, c.sh}) {
                SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " +
                             std::to_string(c.dw) + "x" + std::to_string(c.dh) + ", filter " +
                             std::to_string(filter) + ", " + std::to_string(rows) + " rows held");
                RowWindow window;
                std::thread decoder = feed(window, source, c.sh);
                ASSERT_TRUE(window.waitForSize());
                ASSERT_TRUE(window.hold(rows));
                EXPECT_EQ(window.rowsHeld(), rows);
                const Bitmap streamed = ResampleWithFilter(window, c.dw, c.dh, filter);
                window.abandon();
                decoder.join();
                EXPECT_TRUE(samePixels(streamed, whole));
            }
        }
    }
}

// A window of every row (as an enlarged picture is read) is the whole source read as it
// arrives.
TEST(RowWindow, AWindowOfEveryRowServesAnEnlargement)
{
    for (int filter = 0; filter < FilterCount; ++filter) {
        const Bitmap source = noise(20, 100, 3);
        Bitmap whole(50, 300);
        ResampleWithFilter(source, whole, filter);
        RowWindow window;
        std::thread decoder = feed(window, source, source.height());
        ASSERT_TRUE(window.waitForSize());
        ASSERT_TRUE(window.hold(0)); // 0: every row
        EXPECT_EQ(window.rowsHeld(), source.height());
        const Bitmap streamed = ResampleWithFilter(window, 50, 300, filter);
        decoder.join();
        EXPECT_TRUE(samePixels(streamed, whole)) << filter;
    }
}

// A decoder that fails part way, or a window too small for a band, abandons the resize; the
// decoder waiting for room is let go.
TEST(RowWindow, AResizeThatCannotBeFinishedLeavesTheDestination)
{
    const Bitmap source = noise(40, 900, 9);
    struct Case {
        const char *what;
        int32_t windowRows, rowsDecoded;
    };
    for (const Case c : {Case{"decoder fails", 2 * StreamedRowsAtOnce, 500},
                         Case{"window too small", StreamedRowsAtOnce - 1, 900}}) {
        RowWindow window;
        std::thread decoder = feed(window, source, c.rowsDecoded);
        ASSERT_TRUE(window.waitForSize());
        ASSERT_TRUE(window.hold(c.windowRows));
        EXPECT_THROW(ResampleWithFilter(window, 24, 150, 5), ImagingError) << c.what;
        window.abandon();
        decoder.join();
    }
}

TEST(RowWindow, RowsAreNotReadAgainOnceDropped)
{
    const Bitmap source = noise(8, 50, 1);
    RowWindow window;
    std::thread decoder = feed(window, source, 50);
    ASSERT_TRUE(window.waitForSize());
    ASSERT_TRUE(window.hold(10));
    EXPECT_FALSE(window.waitForRows(0, 10));
    window.doneWith(10);
    EXPECT_FALSE(window.waitForRows(12, 20)) << "the decoder is still waiting for room";
    EXPECT_EQ(std::memcmp(window.row(15), source.row(15), 24), 0);
    EXPECT_THROW(window.waitForRows(11, 20), ImagingError);
    EXPECT_THROW(window.waitForRows(12, 23), ImagingError) << "more rows than the window holds";
    window.abandon();
    decoder.join();
}

// A decoder that ends before it knows the size leaves the reader nothing to wait for; a
// reader that gives up before it makes room lets the decoder waiting for it go.
TEST(RowWindow, EitherSideEndingEarlyEndsTheOthersWait)
{
    RowWindow window;
    std::thread decoder([&] { window.finish(false); });
    EXPECT_FALSE(window.waitForSize());
    decoder.join();

    RowWindow abandoned;
    const char *refusal = nullptr;
    std::thread waiting([&] { refusal = abandoned.begin(10, 10); });
    ASSERT_TRUE(abandoned.waitForSize());
    abandoned.abandon();
    waiting.join();
    EXPECT_STREQ(refusal, "JPEG decoding stopped");
}
