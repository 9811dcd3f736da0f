#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace tovrel::cli
{

// Upload progress on standard error: on a terminal one bar per picture, redrawn in place;
// otherwise plain lines that a log or a pipe keeps readable.
class ProgressPrinter
{
public:
    ProgressPrinter(std::ostream &out, bool terminal, int pictureCount);

    // Picture `index` (0-based) begins.
    void begin(int index, const std::string &fileName);
    void setMaximum(int32_t maximum);
    void advance(int32_t step);
    // The picture ended; `detail` ("12.5 KB") is shown with a success.
    void end(bool succeeded, const std::string &detail);

    static constexpr int BarWidth = 30;

private:
    void draw();

    std::ostream &out_;
    bool terminal_;
    int count_;
    int index_ = 0;
    std::string name_;
    int64_t maximum_ = 0;
    int64_t position_ = 0;
    int drawnPercent_ = -1;
    bool barShown_ = false;
};

} // namespace tovrel::cli
