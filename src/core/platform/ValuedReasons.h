#pragma once

// The program's reasons with a value in them (a file name, an extension, a size), for code
// with or without Qt. They are stored in English with the value filled in; RowReason matches a
// stored text against each of them to show it in the program's language with the same value.
#include "platform/TranslationMark.h"

#include <array>
#include <string>

namespace tovrel::ValuedReason
{

inline constexpr const char *UnknownExtension =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Unknown extension \"%1\"");
inline constexpr const char *UnableToWrite = QT_TRANSLATE_NOOP("tovrel::RowReason", "Unable to write to %1");
// The value is "WIDTH x HEIGHT".
inline constexpr const char *PictureTooLarge =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture too large (%1 pixels)");
// The value is "WIDTH x HEIGHT", or "WIDTH x HEIGHT, frame N".
inline constexpr const char *FrameTooLarge =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture larger than 2^28 pixels (%1)");
inline constexpr const char *WebpEncoderFailed =
    QT_TRANSLATE_NOOP("tovrel::RowReason", "The WebP encoder failed (error %1)");

inline constexpr std::array All = {UnknownExtension, UnableToWrite, PictureTooLarge, FrameTooLarge,
                                   WebpEncoderFailed};

// `text` with its "%1" replaced by `value`: the words stored.
inline std::string filledIn(const char *text, const std::string &value)
{
    std::string filled = text;
    const size_t at = filled.find("%1");
    return at == std::string::npos ? filled : filled.replace(at, 2, value);
}

} // namespace tovrel::ValuedReason
