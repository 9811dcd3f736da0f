/*
 * Replaces the global operator new and delete forms so every allocation passes through take and
 * give, which keep a running count of usable bytes held and the most ever held. live and peak read
 * those counters, and restart lowers the mark to the current count.
 */
#include "support/HeapPeak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<size_t> held{0};
std::atomic<size_t> most{0};

void *take(size_t size)
{
    // malloc(0) may return null, which would be taken for failure, so a zero-size new asks for one
    // byte instead.
    void *p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    // Counting the usable size rather than the requested one lets give subtract exactly the same
    // amount for the same block.
    const size_t now = held += ::malloc_usable_size(p);
    // Raises most only while now exceeds it; a failed exchange reloads seen, so a larger peak
    // stored by another thread ends the loop.
    for (size_t seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
    }
    return p;
}

void give(void *p) noexcept
{
    if (!p)
        return;
    held -= ::malloc_usable_size(p);
    std::free(p);
}

} // namespace

namespace heappeak
{

size_t live()
{
    return held;
}

size_t peak()
{
    return most;
}

void restart()
{
    most = held.load();
}

} // namespace heappeak

void *operator new(size_t size)
{
    return take(size);
}
void *operator new[](size_t size)
{
    return take(size);
}
void operator delete(void *p) noexcept
{
    give(p);
}
void operator delete[](void *p) noexcept
{
    give(p);
}
void operator delete(void *p, size_t) noexcept
{
    give(p);
}
void operator delete[](void *p, size_t) noexcept
{
    give(p);
}
