#pragma once

#include "picturelist/PictureListModel.h"
#include "picturelist/RowState.h"

#include <cstdint>
#include <vector>

namespace tovrel
{

// The rows whose State cell reads "Failed", in list order, checked or not: what
// "Retry failed" sends again.
inline std::vector<int32_t> FailedRowIds(const PictureListModel &model)
{
    const std::string failed = rowStateText(RowState::Failed);
    std::vector<int32_t> ids;
    for (int row = 0; row < model.count(); ++row)
        if (model.subItem(row, PictureListModel::SubItemState) == failed)
            ids.push_back(model.record(row).Id);
    return ids;
}

// Asked on every change of the list while no run goes: stops at the first.
inline bool HasFailedRow(const PictureListModel &model)
{
    const std::string failed = rowStateText(RowState::Failed);
    for (int row = 0; row < model.count(); ++row)
        if (model.subItem(row, PictureListModel::SubItemState) == failed)
            return true;
    return false;
}

} // namespace tovrel
