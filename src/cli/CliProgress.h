#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace tovrel::cli
{

// Upload progress on standard error, for several pictures sent at once: a line for each
// picture as it ends and, on a terminal, one bar for the whole run below those lines,
// redrawn in place. Without a terminal only the lines are written, which a log or a pipe
// keeps readable. Not thread-safe: its owner serialises the calls.
class ProgressPrinter
{
public:
    ProgressPrinter(std::ostream &out, bool terminal, int pictureCount);

    // Picture `index` (0-based) is being sent; after a failed try, again from nothing.
    void begin(int index);
    void setMaximum(int index, int32_t maximum);
    void advance(int index, int32_t step);
    // Picture `index` ended; a success gets a line with `detail` ("12.5 KB").
    void end(int index, const std::string &fileName, bool succeeded, const std::string &detail);
    // A line of its own (a reason, a note) that the bar does not overwrite.
    void message(const std::string &line);

    static constexpr int BarWidth = 30;

private:
    struct Sending {
        int64_t maximum = 0;
        int64_t position = 0;
    };

    void clearBar();
    void draw();

    std::ostream &out_;
    bool terminal_;
    int count_;
    int ended_ = 0;
    std::map<int, Sending> sending_;
    int drawnPercent_ = -1;
    int drawnEnded_ = -1;
    size_t drawnSending_ = 0;
    bool barShown_ = false;
};

} // namespace tovrel::cli
