#pragma once

#include <cstdint>

namespace tovrel
{

// The format a modified or converted picture is sent in. The values are stored as they are
// (they are also the list's positions), so they never change.
enum class OutputFormat : int32_t { Jpeg = 0, WebP = 1, Avif = 2, Png = 3 };

// The extension a file of that format is named with, with its dot.
constexpr const char *OutputExtension(OutputFormat format)
{
    switch (format) {
    case OutputFormat::WebP:
        return ".webp";
    case OutputFormat::Avif:
        return ".avif";
    case OutputFormat::Png:
        return ".png";
    case OutputFormat::Jpeg:
        break;
    }
    return ".jpg";
}

} // namespace tovrel
