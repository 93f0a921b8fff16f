#pragma once

#include <QString>

namespace ankerpad::platform {

// The system's text for the error of the last failed system call on this thread (errno, or
// GetLastError on Windows). Read it right after the call: anything in between may change it.
QString lastSystemErrorText();

}  // namespace ankerpad::platform
