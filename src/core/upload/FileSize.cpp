/*
 * Formats a byte count as text such as "1.5 KB": below 1,024 the bare count, otherwise the count
 * divided by the largest fitting power of 1,024 and cut to four significant digits. The
 * one-argument overload forwards with QLocale's decimal point.
 */
#include "upload/FileSize.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace tovrel
{

namespace
{

// Fixed notation with 4 significant digits, trailing zeros and point dropped. to_chars
// is used because printf follows LC_NUMERIC, which Qt sets from the environment.
std::string fourSignificantDigits(double value, const std::string &separator)
{
    // Integer digits set the decimals. 1.5 has 1 digit, so 3 decimals give "1.500". 153.6 has 3,
    // leaving 1. 1023.99 has 4, leaving none, so it rounds to "1024".
    int integerDigits = value < 1 ? 1 : static_cast<int>(std::floor(std::log10(value))) + 1;
    const int decimals = std::max(0, 4 - integerDigits);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    // The point is found before trimming, so "1.500" becomes "1.5", and "2.000" becomes "2." with
    // the bare point dropped next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    else
        text.replace(point, 1, separator);
    return text;
}

} // namespace

std::string FormatFileSize(uint64_t bytes, const std::string &decimalSeparator)
{
    constexpr uint64_t KB = 1024, MB = KB * 1024, GB = MB * 1024;
    if (bytes < KB)
        return std::to_string(bytes) + " B";
    if (bytes < MB)
        return fourSignificantDigits(static_cast<double>(bytes) / KB, decimalSeparator) + " KB";
    if (bytes < GB)
        return fourSignificantDigits(static_cast<double>(bytes) / MB, decimalSeparator) + " MB";
    return fourSignificantDigits(static_cast<double>(bytes) / GB, decimalSeparator) + " GB";
}

std::string FormatFileSize(uint64_t bytes)
{
    return FormatFileSize(bytes, QLocale().decimalPoint().toStdString());
}

} // namespace tovrel
