#pragma once

#include <cstddef>

// Counts what the process holds from operator new and the most it has held, so a test can
// bound what an operation costs in memory exactly, whatever the allocator and the system
// keep besides. Only executables that link HeapPeak.cpp count.
namespace heappeak
{

// Bytes held now.
size_t live();
// The most held since the last restart().
size_t peak();
// The peak starts again from what is held now.
void restart();

} // namespace heappeak
