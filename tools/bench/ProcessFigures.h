#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

/// What a process can tell of itself. The empty window uses this too, so it needs the C library alone.
namespace dusk {

inline constexpr double BytesPerMebibyte = 1 << 20;

/// The monotonic clock is the same in every process, so a launch can be timed from outside it.
inline double Milliseconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double ResidentMebibytes() {
    double pages = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        std::fscanf(file, "%*f %lf", &pages);
        std::fclose(file);
    }
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMebibyte;
}

/// What has been allocated and not freed, by any thread or library.
inline double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMebibyte;
}

} // namespace dusk
