#include "picturelist/TPictureViewData.h"

#include <algorithm>
#include <stdexcept>

namespace tovrel
{

int TPictureViewData::percent() const
{
    if (MaxValue == MinValue)
        return 0;
    // 64-bit: a host may report byte counts near the 32-bit limit, and * 100 must not overflow.
    const int64_t done = int64_t(Progress) - MinValue;
    const int64_t range = int64_t(MaxValue) - MinValue;
    return int(done * 100 / range);
}

void TPictureViewData::setProgress(int64_t v)
{
    Progress = int32_t(std::clamp<int64_t>(v, MinValue, MaxValue));
}

void TPictureViewData::addProgress(int64_t d)
{
    setProgress(int64_t(Progress) + d);
}

bool TPictureViewData::setMaxValue(int32_t v)
{
    if (v < MinValue)
        return false;
    MaxValue = v;
    if (Progress > v)
        Progress = v;
    return true;
}

} // namespace tovrel
