/*
 * Builds the summary of one upload run from the model. Each row whose id is in the run is sorted
 * by its State text into sent (Done, with its link) or failed (Failed, with its reason); any other
 * state only raises the unsent count. Ids in the run that no row has are skipped.
 */
#include "picturelist/RunSummary.h"

#include <unordered_set>

namespace tovrel
{

RunSummary RunSummary::of(const PictureListModel &model, const std::vector<int32_t> &runIds, bool stopped)
{
    const std::unordered_set<int32_t> inRun(runIds.begin(), runIds.end());
    const std::string done = rowStateText(RowState::Done);
    const std::string failed = rowStateText(RowState::Failed);
    RunSummary summary;
    summary.stopped = stopped;
    // Walking the list, not the ids, gives list order whatever order the run was given.
    for (int row = 0; row < model.count(); ++row) {
        const TPictureViewData &record = model.record(row);
        if (!inRun.contains(record.Id))
            continue;
        Row entry{record.Id, record.FileName, model.caption(row), {}, record.Comment, model.stateReason(row)};
        const std::string &state = model.subItem(row, PictureListModel::SubItemState);
        if (state == done) {
            entry.link = model.subItem(row, PictureListModel::SubItemLink);
            // A sent entry carries no reason, even when the row has one.
            entry.reason.clear();
            summary.sent.push_back(std::move(entry));
        } else if (state == failed) {
            summary.failed.push_back(std::move(entry));
        } else {
            ++summary.unsent;
        }
    }
    return summary;
}

} // namespace tovrel
