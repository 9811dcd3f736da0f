#include "upload/UploadQuestion.h"

#include "upload/FileSize.h"

#include <filesystem>

namespace tovrel
{

std::string UploadQuestion(size_t pictureCount, uint64_t totalBytes, const std::string &hostName)
{
    std::string question = "Upload " + std::to_string(pictureCount) +
                           (pictureCount == 1 ? " picture" : " pictures") + " (" +
                           FormatFileSize(totalBytes) + ")";
    // The name comes from a plug-in: a line break in it must not make the box say more.
    std::string host;
    for (const char c : hostName)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            host += c;
    if (!host.empty())
        question += " to " + host;
    return question + "?";
}

uint64_t TotalFileSize(const std::vector<std::string> &fileNames)
{
    uint64_t total = 0;
    for (const std::string &name : fileNames) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(name, error);
        if (!error)
            total += size;
    }
    return total;
}

} // namespace tovrel
