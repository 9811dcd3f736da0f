#pragma once

#include <cstdint>
#include <string>

namespace tovrel
{

// "0 B", "512 B", "1.5 KB", "2.384 MB": the count in B, KB, MB or GB (powers of 1,024)
// with at most 4 significant digits, trailing zeros dropped, and the decimal separator of
// the current locale (QLocale's default).
std::string FormatFileSize(uint64_t bytes);
// The same with an explicit decimal separator (UTF-8).
std::string FormatFileSize(uint64_t bytes, const std::string &decimalSeparator);

} // namespace tovrel
