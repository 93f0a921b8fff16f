#include "../FreeMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ankerpad::platform {

void returnFreeMemory() {
#if defined(__GLIBC__)
    // glibc keeps freed heap pages mapped for reuse; trimming returns the free ones of every arena.
    malloc_trim(0);
#endif
}

}  // namespace ankerpad::platform
