#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace ankerpad::fuzz {

// A settings folder of its own for the whole run, in memory where the system offers one: every
// input goes through the real files, and an fsync there costs nothing.
inline const std::filesystem::path& settingsFolder() {
    static const std::filesystem::path folder = [] {
        std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/ankerpad-fuzz-XXXXXX"
                                                                     : "/tmp/ankerpad-fuzz-XXXXXX";
        if (!::mkdtemp(name.data())) ::abort();
        return std::filesystem::path(name);
    }();
    return folder;
}

}  // namespace ankerpad::fuzz
