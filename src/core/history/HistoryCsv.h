#pragma once

#include <string>

namespace tovrel
{

class HistoryDatabase;
struct HistoryEntry;

// One cell as RFC 4180 writes it (quoted when it holds a comma, a quote or a line break,
// quotes doubled), with a text that a spreadsheet would take for a formula (starting with
// =, +, -, @, a tab or a carriage return) prefixed with ' so it is shown, never run.
std::string csvCell(const std::string &text);

// The header line and one entry's line, each ending in CR LF. Times are UTC, ISO 8601.
std::string historyCsvHeader();
std::string historyCsvLine(const HistoryEntry &entry);

// Writes the entries the search finds (empty: all), newest first, to `path`: to a temporary
// file that replaces it only when complete. Returns why it failed; empty when written.
std::string exportHistoryCsv(const HistoryDatabase &history, const std::string &search,
                             const std::string &path);

} // namespace tovrel
