#pragma once

// The program's reasons with a value in them (a file name, an extension, a size), for code
// with or without Qt. They are stored in English with the value filled in; RowReason matches a
// stored text against each of them to show it in the program's language with the same value.
#include "platform/TranslationMark.h"

#include <array>
#include <string>
#include <vector>

namespace tovrel::ValuedReason
{

inline constexpr const char *UnknownExtension =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Unknown extension \"%1\"");
inline constexpr const char *UnableToWrite = QT_TRANSLATE_NOOP("tovrel::RowReason", "Unable to write to %1");
// The value is "WIDTH x HEIGHT".
inline constexpr const char *PictureTooLarge =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture too large (%1 pixels)");
// The values are "WIDTH x HEIGHT" and the frame's number.
inline constexpr const char *FrameOfTooLarge =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture larger than 2^28 pixels (%1, frame %2)");
// The value is "WIDTH x HEIGHT".
inline constexpr const char *FrameTooLarge =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture larger than 2^28 pixels (%1)");
inline constexpr const char *WebpEncoderFailed =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "The WebP encoder failed (error %1)");

// Matched in this order: a text that fits more than one fits the first with the most values.
inline constexpr std::array All = {UnknownExtension, UnableToWrite, PictureTooLarge,
                                   FrameOfTooLarge,  FrameTooLarge, WebpEncoderFailed};

// `text` with %1, %2 ... replaced by `values` in one pass, so a value's own "%1" stays: the
// words stored.
inline std::string filledIn(const char *text, const std::vector<std::string> &values)
{
    std::string filled;
    for (const char *p = text; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && size_t(p[1] - '1') < values.size())
            filled += values[size_t(*++p - '1')];
        else
            filled += *p;
    }
    return filled;
}

} // namespace tovrel::ValuedReason
