/*
 * Passes a picture's rows from a decoding thread to a reading thread through a ring of row slots,
 * with every shared field guarded by one mutex and one condition variable. The reader calls
 * waitForSize, then hold, then waitForRows, row and doneWith for each band. The decoder calls
 * begin, which waits for hold, then row for each row in order, then finish. Row y lives in slot y
 * % capacity.
 */
#include "imaging/detail/RowWindow.h"

#include "imaging/ImagingError.h"

#include <algorithm>
#include <new>

namespace tovrel
{

bool RowWindow::waitForSize()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_sized || m_ended; });
    return m_sized;
}

bool RowWindow::hold(int32_t rows)
{
    // E.g. with height 3000, asking for 0 or 5000 rows both give a ring of 3000 rows.
    if (rows < 1 || rows > m_height)
        rows = m_height;
    const ptrdiff_t stride = Bitmap::strideFor(m_width);
    LargeBuffer buffer;
    try {
        checkPictureSize(m_width, rows);
        // Allocated before taking the lock; a size check or allocation that throws becomes false.
        buffer.reset(allocateLarge(size_t(stride) * size_t(rows)));
    } catch (const std::exception &) {
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stride = stride;
    m_rows = std::move(buffer);
    m_capacity = rows;
    m_changed.notify_all();
    return true;
}

bool RowWindow::waitForRows(int32_t first, int32_t end)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (first < m_freed)
        throw ImagingError("Rows read again after they were dropped");
    if (end - first > m_capacity)
        throw ImagingError("Rows read at once do not fit the window");
    // Raising m_freed to first lets the decoder reuse the slots of every row below it.
    m_freed = first;
    m_wanted = end;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_final >= end || m_ended; });
    if (m_final < end)
        throw ImagingError("The picture ended before the rows were decoded");
    return m_ended;
}

const uint8_t *RowWindow::row(int32_t y) const
{
    // Takes no lock: waitForRows has made sure these rows are written, and their slots are not
    // reused until m_freed passes them. E.g. with capacity 16, row 37 is in slot 5.
    return m_rows.get() + size_t(y % m_capacity) * size_t(m_stride);
}

void RowWindow::doneWith(int32_t end)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_freed = std::max(m_freed, end);
    m_changed.notify_all();
}

void RowWindow::abandon()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_abandoned = true;
    m_changed.notify_all();
}

const char *RowWindow::begin(int32_t width, int32_t height)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_width = width;
    m_height = height;
    m_sized = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_capacity > 0 || m_abandoned; });
    return m_abandoned ? "JPEG decoding stopped" : nullptr;
}

uint8_t *RowWindow::row(int32_t y)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The decoder asking for row y means every row below y is written.
    m_final = y;
    if (y >= m_wanted) // the reader is woken once its rows are there, not for every row
        m_changed.notify_all();
    // E.g. with m_freed 10 and capacity 16, rows up to 25 may be written.
    m_changed.wait(lock, [&] { return y < m_freed + m_capacity || m_abandoned; });
    if (m_abandoned)
        return nullptr;
    uint8_t *p = m_rows.get() + size_t(y % m_capacity) * size_t(m_stride);
    // The padding never carries pixels and stays zero, as in a bitmap.
    std::fill(p + size_t(m_width) * 3, p + m_stride, uint8_t(0));
    return p;
}

void RowWindow::finish(bool ok)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Otherwise m_final stays short of the height and a waiting reader throws.
    if (ok && m_sized)
        m_final = m_height;
    m_ended = true;
    m_changed.notify_all();
}

} // namespace tovrel
