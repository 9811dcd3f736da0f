#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel
{

// What "Upload checked" asks first when the settings want a confirmation:
// "Upload 12 pictures (34.5 MB) to Custom uploader?". The size is written as the Size
// column writes it; without a host name the question names none. In the program's language.
std::string UploadQuestion(size_t pictureCount, uint64_t totalBytes, const std::string &hostName);

// The files' sizes on disk added up; a file that cannot be read adds nothing.
uint64_t TotalFileSize(const std::vector<std::string> &fileNames);

} // namespace tovrel
