#pragma once

#include "history/HistoryDatabase.h"
#include "picturelist/WebAddress.h"

#include <functional>
#include <string>
#include <vector>

namespace tovrel
{

// What the History window's commands do with the selected entries, apart from the window:
// which links are copied and how, which addresses may be opened, which files go back to the
// picture list.
class HistorySelection
{
public:
    enum class Address { Link, Deletion };
    // Opening more tabs than this at once is never what a click meant.
    static constexpr size_t MaxOpenAtOnce = 10;

    // The entries in the order the table shows them.
    explicit HistorySelection(std::vector<HistoryEntry> entries) : entries_(std::move(entries)) {}

    bool empty() const { return entries_.empty(); }
    std::vector<int64_t> ids() const;

    // The entries that have a link, formatted as "Copy checked links" formats rows: "[FILE]"
    // is the file name without its folder, "[COMMENT]" is empty, each line ends in CR LF.
    std::string linksText(const std::string &linkFormat) const;
    size_t linkCount() const;

    // The web addresses (http and https only: an address from a host must not start a
    // program) of the kind asked for, each once, in order, at most MaxOpenAtOnce.
    std::vector<std::string> addressesToOpen(Address which) const;

    // The files that still exist (`exists` tells), each once, in order; the others in `missing`.
    std::vector<std::string> filesToAdd(const std::function<bool(const std::string &)> &exists,
                                        std::vector<std::string> *missing = nullptr) const;

    // The question asked before deleting.
    std::string deleteQuestion() const;

private:
    std::vector<HistoryEntry> entries_;
};

} // namespace tovrel
