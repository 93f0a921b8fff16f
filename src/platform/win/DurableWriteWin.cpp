#include "../DurableWrite.h"
#include "Win32Core.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

namespace {

ErrorText textOf(DWORD code) {
    if (code == ERROR_SUCCESS) return std::nullopt;
    return winErrorText(code);
}

}  // namespace

ErrorText writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    return textOf(win32::writeDurably(file, bytes));
}

ErrorText replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return textOf(win32::replaceFile(from, to));
}

ErrorText addHardLink(const std::filesystem::path& existing, const std::filesystem::path& link) {
    return textOf(win32::addHardLink(existing, link));
}

}  // namespace ankerpad::platform
