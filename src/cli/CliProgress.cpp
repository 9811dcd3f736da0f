#include "cli/CliProgress.h"

#include <algorithm>
#include <filesystem>

namespace tovrel::cli
{

ProgressPrinter::ProgressPrinter(std::ostream &out, bool terminal, int pictureCount)
    : out_(out), terminal_(terminal), count_(pictureCount)
{
}

void ProgressPrinter::begin(int index, const std::string &fileName)
{
    index_ = index;
    name_ = fileName;
    maximum_ = 0;
    position_ = 0;
    drawnPercent_ = -1;
    if (terminal_)
        draw();
    else
        out_ << "Uploading " << index_ + 1 << '/' << count_ << ": " << name_ << '\n' << std::flush;
}

void ProgressPrinter::setMaximum(int32_t maximum)
{
    maximum_ = maximum;
    if (terminal_)
        draw();
}

void ProgressPrinter::advance(int32_t step)
{
    position_ += step;
    if (terminal_)
        draw();
}

void ProgressPrinter::end(bool succeeded, const std::string &detail)
{
    if (barShown_) {
        // Clears the bar's line so the next text starts on a clean one.
        out_ << "\r\033[K";
        barShown_ = false;
    }
    if (succeeded)
        out_ << "Done " << index_ + 1 << '/' << count_ << ": " << name_
             << (detail.empty() ? "" : " (" + detail + ")") << '\n';
    out_ << std::flush;
}

void ProgressPrinter::draw()
{
    // A host may report more steps than its maximum, or none at all.
    const int percent =
        maximum_ > 0 ? static_cast<int>(std::clamp<int64_t>(position_ * 100 / maximum_, 0, 100)) : 0;
    if (percent == drawnPercent_)
        return;
    drawnPercent_ = percent;
    const int filled = percent * BarWidth / 100;
    std::string shortName = std::filesystem::path(name_).filename().string();
    if (shortName.size() > 32) {
        // Cut on a character boundary of the UTF-8 text.
        size_t cut = 31;
        while (cut > 0 && (static_cast<unsigned char>(shortName[cut]) & 0xC0) == 0x80)
            --cut;
        shortName = shortName.substr(0, cut) + "~";
    }
    out_ << '\r' << '[' << std::string(static_cast<size_t>(filled), '#')
         << std::string(static_cast<size_t>(BarWidth - filled), '-') << "] "
         << (percent < 10    ? "  "
             : percent < 100 ? " "
                             : "")
         << percent << "% " << index_ + 1 << '/' << count_ << ' ' << shortName << std::flush;
    barShown_ = true;
}

} // namespace tovrel::cli
