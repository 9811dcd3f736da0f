#pragma once

#include "upload/UploadAttempt.h"

#include <string>
#include <vector>

namespace tovrel
{

class HistoryDatabase;

// The custom uploader's own history file, "history.tsv": one line per picture it sent,
// time (UTC, ISO 8601), file, link, thumbnail, deletion address and the description's name,
// separated by tabs. Read here with a reader of its own, so the history needs nothing of
// the plug-in but this line format.
struct TsvHistory {
    std::vector<UploadAttempt> attempts;
    int unreadLines = 0; // lines without the six fields
    std::string error;   // the file could not be read at all
};

inline constexpr uint64_t MaxTsvHistoryBytes = 64ull * 1024 * 1024;
inline constexpr const char *TsvHistoryImportedKey = "custom-uploader-history-imported";

TsvHistory readTsvHistory(const std::string &path);

// Imports the file into the history once: the database remembers it did, the file is left
// as it is. Returns what the user should be told (lines that could not be read, a file that
// could not be); empty when there was nothing to say.
std::string importTsvHistoryOnce(HistoryDatabase &history, const std::string &path);

} // namespace tovrel
