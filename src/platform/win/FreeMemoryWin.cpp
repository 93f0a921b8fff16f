#include <windows.h>

#include "../FreeMemory.h"

namespace ankerpad::platform {

void returnFreeMemory() {
    // Coalesces the freed blocks of the process heap, then lets the system take back pages the
    // process has not touched lately; pages still in use come back when they are touched.
    HeapCompact(GetProcessHeap(), 0);
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

}  // namespace ankerpad::platform
