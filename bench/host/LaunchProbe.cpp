// Started by the host benchmark as a tool: writes the moment its main() runs (the same
// monotonic clock as the benchmark's) to the file named by ANKERPAD_LAUNCH_PROBE, and ends.
#include <time.h>

#include <cstdio>
#include <cstdlib>

int main() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const char* file = std::getenv("ANKERPAD_LAUNCH_PROBE");
    if (!file) return 1;
    const char* passing = std::getenv("ANKERPAD_LAUNCH_PROBE_TMP");
    std::FILE* out = std::fopen(passing, "w");
    if (!out) return 1;
    std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(out);
    // Renamed into place, so the benchmark never reads half a number.
    return std::rename(passing, file) == 0 ? 0 : 1;
}
