/*
 * Keeps the state of an upload's progress and draws it: per-picture positions in `sending_`, the
 * count of ended pictures, and the last bar drawn. begin, setMaximum and advance update one
 * picture and redraw. end and message clear the bar, write their line and redraw the bar below it.
 * draw skips output that would not change what is shown.
 */
#include "cli/CliProgress.h"
#include "cli/CliText.h"

#include <QLocale>

#include <algorithm>

namespace tovrel::cli
{

namespace
{

// Counts in the program's language's digits and separators.
QString number(int value)
{
    return QLocale().toString(value);
}

} // namespace

ProgressPrinter::ProgressPrinter(std::ostream &out, bool terminal, int pictureCount)
    : out_(out), terminal_(terminal), count_(std::max(pictureCount, 1))
{
}

void ProgressPrinter::begin(int index)
{
    // Resets the picture's position and maximum to zero, so a retry starts its share of the bar
    // from nothing.
    sending_[index] = {};
    draw();
}

void ProgressPrinter::setMaximum(int index, int32_t maximum)
{
    // A plug-in may pass the id of a picture that is not being sent.
    if (const auto found = sending_.find(index); found != sending_.end()) {
        found->second.maximum = maximum;
        draw();
    }
}

void ProgressPrinter::advance(int index, int32_t step)
{
    if (const auto found = sending_.find(index); found != sending_.end()) {
        found->second.position += step;
        draw();
    }
}

void ProgressPrinter::end(int index, const std::string &fileName, bool succeeded, const std::string &detail)
{
    sending_.erase(index);
    ++ended_;
    // The bar is erased first, so the line does not run on after it.
    clearBar();
    if (succeeded)
        out_ << CliText::text(detail.empty() ? CliText::tr("Done %1/%2: %3")
                                                   .arg(number(ended_), number(count_), CliText::qs(fileName))
                                             : CliText::tr("Done %1/%2: %3 (%4)")
                                                   .arg(number(ended_), number(count_), CliText::qs(fileName),
                                                        CliText::qs(detail)))
             << '\n';
    draw();
    out_ << std::flush;
}

void ProgressPrinter::message(const std::string &line)
{
    clearBar();
    out_ << line << '\n';
    draw();
    out_ << std::flush;
}

void ProgressPrinter::clearBar()
{
    if (!barShown_)
        return;
    // \r returns to the line's start and \033[K erases to its end. Resetting drawnPercent_ makes
    // the next draw write the bar again.
    out_ << "\r\033[K";
    barShown_ = false;
    drawnPercent_ = -1;
}

void ProgressPrinter::draw()
{
    // No bar without a terminal, nor once every picture has ended.
    if (!terminal_ || ended_ >= count_)
        return;
    // Each picture in flight counts for the part of it sent; a host may report more steps
    // than its maximum, or none at all.
    int64_t perMille = static_cast<int64_t>(ended_) * 1000;
    for (const auto &[index, picture] : sending_) {
        if (picture.maximum > 0)
            perMille += std::clamp<int64_t>(picture.position * 1000 / picture.maximum, 0, 1000);
    }
    // Example: 4 pictures, 1 ended, one at 50 of 100 give 1000 + 500 = 1500 per mille, 1500 / 4 /
    // 10 = 37%.
    const int percent = static_cast<int>(std::min<int64_t>(perMille / count_ / 10, 100));
    if (barShown_ && percent == drawnPercent_ && ended_ == drawnEnded_ && sending_.size() == drawnSending_)
        return;
    drawnPercent_ = percent;
    drawnEnded_ = ended_;
    drawnSending_ = sending_.size();
    // At 37%, 37 * 30 / 100 = 11 '#' signs and 19 '-'.
    const int filled = percent * BarWidth / 100;
    out_ << '\r' << '[' << std::string(static_cast<size_t>(filled), '#')
         << std::string(static_cast<size_t>(BarWidth - filled), '-') << "] "
         << (percent < 10    ? "  "
             : percent < 100 ? " "
                             : "")
         << CliText::text(CliText::tr("%1% %2/%3 done, %4 sending")
                              .arg(number(percent), number(ended_), number(count_),
                                   number(static_cast<int>(sending_.size()))))
         << "\033[K" << std::flush;
    barShown_ = true;
}

} // namespace tovrel::cli
