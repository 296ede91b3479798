// How much memory the process holds: its resident set, and the bytes its heap has handed out and not had back.
#pragma once

#include <cstddef>

namespace OrcaWorks::TrailKnot::Soak {

class MemoryProbe {
public:
    // Resident set size in bytes, 0 where the system does not tell.
    static std::size_t ResidentBytes();
    // Bytes allocated and not yet freed, from the allocator in use (the sanitizer's own when built with one).
    static std::size_t LiveHeapBytes();
    // The address sanitizer keeps freed memory in quarantine, so the resident set says little about leaks then.
    static bool ResidentSetIsMeaningful();
};

}  // namespace OrcaWorks::TrailKnot::Soak
