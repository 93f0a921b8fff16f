#pragma once

namespace ankerpad::platform {

// Hands memory the process has freed but the allocator keeps back to the system. Worth it after
// a large release (the page's renderer and its view discarded); costs a few milliseconds.
void returnFreeMemory();

}  // namespace ankerpad::platform
