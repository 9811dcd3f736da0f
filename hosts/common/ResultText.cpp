/*
 * Makes the heap copies of texts a plug-in hands back in an upload result, and frees them on
 * release.
 */
#include "common/ResultText.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace hostcommon
{

const char *copyResultText(const std::string &text)
{
    if (text.empty())
        return nullptr;
    // malloc, not new, so releaseResultTexts can free the copy with std::free.
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void releaseResultTexts(TovrelUploadResult *result)
{
    if (!result)
        return;
    for (const char **text : {&result->link, &result->thumbnail, &result->deletion, &result->reason}) {
        // free on null does nothing, so a result released twice, or with empty texts, is left with
        // all four fields null.
        std::free(const_cast<char *>(*text));
        *text = nullptr;
    }
}

} // namespace hostcommon
