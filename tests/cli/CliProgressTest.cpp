#include "cli/CliProgress.h"

#include <gtest/gtest.h>

#include <sstream>

using tovrel::cli::ProgressPrinter;

namespace
{

std::string bar(int filled, const std::string &rest)
{
    return "\r[" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(30 - filled), '-') + "] " + rest + "\033[K";
}

} // namespace

// Pictures end in any order when several are sent at once; each gets its line as it ends,
// counted in the order they ended.
TEST(CliProgress, PlainLinesAsEachPictureEndsWithoutATerminal)
{
    std::ostringstream out;
    ProgressPrinter progress(out, false, 3);
    progress.begin(0);
    progress.begin(1);
    progress.setMaximum(1, 4);
    progress.advance(1, 2);
    progress.end(1, "/pictures/b.jpg", true, "12.5 KB");
    progress.message("tovrel-cli: /pictures/a.jpg: HTTP 500");
    progress.end(0, "/pictures/a.jpg", false, {});
    progress.begin(2);
    progress.end(2, "/pictures/c.jpg", true, {});
    EXPECT_EQ(out.str(), "Done 1/3: /pictures/b.jpg (12.5 KB)\n"
                         "tovrel-cli: /pictures/a.jpg: HTTP 500\n"
                         "Done 3/3: /pictures/c.jpg\n");
}

// One bar for the run: what each picture in flight has sent counts, lines go above it, and
// it is gone when the last picture has ended.
TEST(CliProgress, OneBarForAllPicturesOnATerminal)
{
    std::ostringstream out;
    ProgressPrinter progress(out, true, 2);
    progress.begin(0);
    progress.begin(1);
    progress.setMaximum(0, 4);
    progress.advance(0, 2);
    progress.advance(0, 0); // nothing changed: not drawn again
    progress.advance(5, 3); // not a picture being sent
    progress.advance(0, 9); // beyond its maximum: that picture counts as whole
    progress.end(0, "/pictures/a.jpg", true, "1 KB");
    progress.message("note");
    progress.end(1, "/pictures/b.jpg", false, {});
    EXPECT_EQ(out.str(), bar(0, "  0% 0/2 done, 1 sending") + bar(0, "  0% 0/2 done, 2 sending") +
                             bar(7, " 25% 0/2 done, 2 sending") + bar(15, " 50% 0/2 done, 2 sending") +
                             "\r\033[KDone 1/2: /pictures/a.jpg (1 KB)\n" +
                             bar(15, " 50% 1/2 done, 1 sending") + "\r\033[Knote\n" +
                             bar(15, " 50% 1/2 done, 1 sending") + "\r\033[K");
}
