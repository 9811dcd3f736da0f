#pragma once

#include "picturelist/PictureListModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel
{

// What one upload run did with its own rows, read from the list once the run has ended:
// the rows it sent with their links and the rows it failed with their reasons, both in list
// order, and whether it was stopped. Rows of the list that were not in the run are never
// counted, so a run over one new picture speaks of that picture alone.
struct RunSummary {
    struct Row {
        int32_t id = 0;
        std::string fileName; // full path
        std::string caption;  // the file name without its folder
        std::string link;     // sent rows
        std::string comment;
        std::string reason; // failed rows
    };

    std::vector<Row> sent;
    std::vector<Row> failed;
    // Rows of the run that it never finished (stopped before or while they were sent).
    int unsent = 0;
    bool stopped = false;

    // `runIds`: the rows the run reached (any order; ids of deleted rows are ignored).
    // `stopped`: the run was stopped (by "Stop upload").
    static RunSummary of(const PictureListModel &model, const std::vector<int32_t> &runIds, bool stopped);

    int total() const { return int(sent.size() + failed.size()) + unsent; }
    bool allSent() const { return failed.empty() && unsent == 0 && !stopped; }
};

} // namespace tovrel
