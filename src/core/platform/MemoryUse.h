#pragma once

namespace tovrel
{

// Makes freed picture-sized buffers go back to the system at once. Call before an upload run
// starts its threads (the program does at its start); a one-picture command does without it,
// as each fresh mapping costs a little time.
//
// glibc raises its threshold for serving large blocks from the heap each time such a block is
// freed; an upload run then keeps the decoded and encoded buffers of every picture in the
// heaps of the threads that made them, and its memory grows with the number of pictures
// instead of staying at that of the few being worked on.
void ReturnLargeBuffersToTheSystem();

} // namespace tovrel
