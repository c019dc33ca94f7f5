#pragma once
#include <cstddef>

namespace medal {

// Asks the kernel to back the whole 2 MiB pages inside [begin, begin + bytes) with huge pages,
// keeping their contents; the partial pages at either end stay as they are. The pools that hold
// a pile's contact manifolds and pair algorithms span thousands of 4 KiB pages, more than the
// processor's address cache maps, and every pass over a 1200-medal pile then waits on page-table
// walks as well as on memory. Best effort: on a kernel without synchronous collapse (before Linux
// 6.1), or another system, the memory is left as it was.
void BackWithHugePages(void* begin, std::size_t bytes);

}  // namespace medal
