#pragma once

#include <QFile>
#include <filesystem>

#include "../ErrorText.h"

// A rename is atomic for readers but not for a power cut: without these, a crash shortly after
// a save can leave a file of zero bytes in place of the old settings.
namespace ankerpad::platform {

// Pushes an open file's written data down to the disk.
ErrorText flushToDisk(QFile& file);

// Makes a rename inside `folder` itself durable. A no-op where the system needs no such step;
// a failure is not reported because the rename it follows has already happened.
void flushFolder(const std::filesystem::path& folder);

}  // namespace ankerpad::platform
