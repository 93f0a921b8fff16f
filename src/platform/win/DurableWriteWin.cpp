#include "../DurableWrite.h"
#include "Win32Core.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

namespace {

Outcome outcomeOf(DWORD code) {
    if (code == ERROR_SUCCESS) return Outcome::success();
    return Failure{winErrorText(code)};
}

}  // namespace

Outcome writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    return outcomeOf(win32::writeDurably(file, bytes));
}

Outcome replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return outcomeOf(win32::replaceFile(from, to));
}

Outcome addHardLink(const std::filesystem::path& existing, const std::filesystem::path& link) {
    return outcomeOf(win32::addHardLink(existing, link));
}

}  // namespace ankerpad::platform
