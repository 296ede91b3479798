/*
 * Reads the resident set from /proc and the live heap from whichever allocator the build uses; the
 * sanitizer macro picks the branch at compile time.
 */
#include "MemoryProbe.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator interface; its header ships with clang only.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace OrcaWorks::TrailKnot::Soak {

std::size_t MemoryProbe::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    // statm counts in pages, so 2560 resident pages of 4096 bytes give 10485760.
    return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::size_t MemoryProbe::LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd, not in uordblks; without it
    // their growth would go unseen.
    return info.uordblks + info.hblkhd;
#endif
}

bool MemoryProbe::ResidentSetIsMeaningful() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

}  // namespace OrcaWorks::TrailKnot::Soak
