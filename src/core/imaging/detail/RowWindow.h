#pragma once

#include "imaging/Bitmap.h"
#include "imaging/Resample.h"
#include "imaging/detail/Codecs.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tovrel
{

// The rows of a picture that a decoder writes from the top on one thread while a resampler
// reads them on another, held in a ring of a few rows instead of the whole picture: a row's
// room is filled again once the resampler is done with it, and the decoder waits for room.
// With room for every row it is the whole picture, read as it arrives.
class RowWindow final : public StreamedSource, public codecs::JpegRowSink
{
public:
    // The reader's side. False when the decoder ended before it knew the size.
    bool waitForSize();
    // Then, once, the room the ring has: `rows` rows, or the whole height when that is not
    // in 1..height. The decoder waits for it. False when there is no memory for them.
    bool hold(int32_t rows);
    int32_t width() const override { return m_width; }
    int32_t height() const override { return m_height; }
    int32_t rowsHeld() const { return m_capacity; }
    // Throws ImagingError when the rows will never be there: the decoder failed or was
    // stopped, the ring is too small for them, or a row asked for was dropped already.
    bool waitForRows(int32_t first, int32_t end) override;
    const uint8_t *row(int32_t y) const override;
    void doneWith(int32_t end) override;
    // The reader gives up: a decoder waiting for room, or asking for it later, stops.
    void abandon();

    // The decoder's side, and its end (ok: every row was written).
    const char *begin(int32_t width, int32_t height) override;
    uint8_t *row(int32_t y) override;
    void finish(bool ok);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_capacity = 0;
    ptrdiff_t m_stride = 0;
    LargeBuffer m_rows;
    bool m_sized = false;
    bool m_ended = false;
    bool m_abandoned = false;
    int32_t m_final = 0;  // rows 0..m_final-1 are written
    int32_t m_freed = 0;  // rows below this are no longer read: their room may be reused
    int32_t m_wanted = 0; // the rows the reader waits for
};

} // namespace tovrel
