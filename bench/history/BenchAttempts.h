#pragma once

#include "upload/UploadAttempt.h"

#include <vector>

namespace tovrel
{

// `count` upload attempts as a year of use leaves them: one a second, most done, every third
// to the test host, links and addresses of realistic length.
std::vector<UploadAttempt> benchAttempts(int count);

} // namespace tovrel
