#include "cli/CliProgress.h"

#include <gtest/gtest.h>

#include <sstream>

using tovrel::cli::ProgressPrinter;

TEST(CliProgress, PlainLinesWithoutATerminal)
{
    std::ostringstream out;
    ProgressPrinter progress(out, false, 2);
    progress.begin(0, "/pictures/a.jpg");
    progress.setMaximum(4);
    progress.advance(2);
    progress.end(true, "12.5 KB");
    progress.begin(1, "/pictures/b.jpg");
    progress.end(false, {});
    EXPECT_EQ(out.str(), "Uploading 1/2: /pictures/a.jpg\n"
                         "Done 1/2: /pictures/a.jpg (12.5 KB)\n"
                         "Uploading 2/2: /pictures/b.jpg\n");
}

TEST(CliProgress, BarOnATerminalIsRedrawnInPlaceAndCleared)
{
    std::ostringstream out;
    ProgressPrinter progress(out, true, 1);
    progress.begin(0, "/pictures/a.jpg");
    progress.setMaximum(4);
    progress.advance(2);
    progress.advance(0); // same percentage: not drawn again
    progress.advance(9); // beyond the maximum: shown full
    progress.end(true, "1 KB");
    const std::string half = std::string(15, '#') + std::string(15, '-');
    EXPECT_EQ(out.str(), "\r[" + std::string(30, '-') + "]   0% 1/1 a.jpg" +     //
                             "\r[" + half + "]  50% 1/1 a.jpg" +                 //
                             "\r[" + std::string(30, '#') + "] 100% 1/1 a.jpg" + //
                             "\r\033[KDone 1/1: /pictures/a.jpg (1 KB)\n");
}
