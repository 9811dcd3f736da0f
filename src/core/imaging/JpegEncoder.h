#pragma once

#include "imaging/Picture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tovrel
{

// The picture as a JFIF stream at quality 5..100 (clamped): libjpeg's defaults, the quality
// with baseline tables, sequential. A JPEG picture's own data is returned unchanged; an empty
// picture gives no bytes. Throws ImagingError when the encoder fails.
std::vector<uint8_t> PictureToJPEG(const Picture &picture, int quality);

// The quality PictureToJPEG encodes at: 5..100.
int JpegQuality(int quality);

// A bitmap's JPEG stream made from the top while the bitmap is still being made: rows are
// written in order as they become final, the rest when it is done. The stream is the one
// PictureToJPEG makes of the finished bitmap at JpegQuality(quality). Throws ImagingError
// when the encoder fails; it is then of no further use.
class JpegRowEncoder
{
public:
    JpegRowEncoder(int32_t width, int32_t height, int quality);
    ~JpegRowEncoder();
    JpegRowEncoder(const JpegRowEncoder &) = delete;
    JpegRowEncoder &operator=(const JpegRowEncoder &) = delete;

    int32_t rowsWritten() const;
    // Rows rowsWritten() .. end - 1 of bitmap, which is width x height.
    void write(const Bitmap &bitmap, int32_t end);
    // The remaining rows, and the stream.
    std::vector<uint8_t> finish(const Bitmap &bitmap);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tovrel
