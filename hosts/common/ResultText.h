#pragma once

#include <tovrel_host.h>

#include <string>

namespace hostcommon
{

// The texts a plug-in puts into a TovrelUploadResult: copies the program may hold until it
// hands the result to release(). Null for an empty text; throws std::bad_alloc.
const char *copyResultText(const std::string &text);
// Frees every text of the result and sets it to null; what release() does.
void releaseResultTexts(TovrelUploadResult *result);

} // namespace hostcommon
