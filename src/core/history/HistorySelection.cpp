/*
 * Turns the selected entries, kept in table order, into what each History command needs: ids to
 * delete, formatted link text, capped web addresses, files that still exist and the delete
 * question. Each method walks entries_ once in order and drops repeats by searching what it has
 * already collected.
 */
#include "history/HistorySelection.h"

#include "linkformat/LinkFormatter.h"

#include <algorithm>
#include <filesystem>

namespace tovrel
{

std::vector<int64_t> HistorySelection::ids() const
{
    std::vector<int64_t> result;
    for (const HistoryEntry &e : entries_)
        result.push_back(e.id);
    return result;
}

std::string HistorySelection::linksText(const std::string &linkFormat) const
{
    std::vector<LinkRow> rows;
    for (const HistoryEntry &e : entries_) {
        // Entries without a link are skipped, as in linkCount(); only the last path part is kept,
        // e.g. "C:/pics/a.png" gives "a.png".
        if (!e.attempt.link.empty())
            rows.push_back(
                {std::filesystem::path(e.attempt.fileName).filename().string(), e.attempt.link, {}});
    }
    return FormatLinks(linkFormat, rows);
}

size_t HistorySelection::linkCount() const
{
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const HistoryEntry &e) { return !e.attempt.link.empty(); });
}

std::vector<std::string> HistorySelection::addressesToOpen(Address which) const
{
    std::vector<std::string> result;
    for (const HistoryEntry &e : entries_) {
        const std::string &address = which == Address::Link ? e.attempt.link : e.attempt.deletion;
        // Once MaxOpenAtOnce addresses are taken, later entries are skipped; a repeated address
        // keeps its first place.
        if (result.size() < MaxOpenAtOnce && isWebAddress(address) &&
            std::find(result.begin(), result.end(), address) == result.end())
            result.push_back(address);
    }
    return result;
}

std::vector<std::string> HistorySelection::filesToAdd(const std::function<bool(const std::string &)> &exists,
                                                      std::vector<std::string> *missing) const
{
    std::vector<std::string> result;
    for (const HistoryEntry &e : entries_) {
        const std::string &file = e.attempt.fileName;
        // A path already taken skips exists(); a missing path may be tested again, but it enters
        // missing only once.
        if (std::find(result.begin(), result.end(), file) != result.end())
            continue;
        if (exists(file))
            result.push_back(file);
        else if (missing && std::find(missing->begin(), missing->end(), file) == missing->end())
            missing->push_back(file);
    }
    return result;
}

std::string HistorySelection::deleteQuestion() const
{
    // Three entries ask "Delete 3 entries ..."; a single entry is named by its file.
    if (entries_.size() == 1)
        return "Delete the entry of " +
               std::filesystem::path(entries_[0].attempt.fileName).filename().string() +
               " from the history? The picture stays on the host.";
    return "Delete " + std::to_string(entries_.size()) +
           " entries from the history? The pictures stay on their hosts.";
}

} // namespace tovrel
