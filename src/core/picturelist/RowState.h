#pragma once

#include <string>

namespace tovrel
{

// Where a row stands in uploading. The State cell and the list file hold its text; a list
// file may hold any other text there, which is kept as it is.
enum class RowState { Ready, Uploading, Done, Failed };

inline std::string rowStateText(RowState state)
{
    switch (state) {
    case RowState::Ready:
        return "Ready";
    case RowState::Uploading:
        return "Uploading";
    case RowState::Done:
        return "Done";
    case RowState::Failed:
        return "Failed";
    }
    return {};
}

} // namespace tovrel
