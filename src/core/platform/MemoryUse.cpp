#include "platform/MemoryUse.h"

#include <cstdlib> // defines __GLIBC__ with the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tovrel
{

void ReturnLargeBuffersToTheSystem()
{
#if defined(__GLIBC__)
    // A fixed threshold also turns off its raising; 1 MiB is well below a picture's buffers
    // and well above the small blocks everything else allocates.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace tovrel
