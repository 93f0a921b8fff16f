#include <QDir>
#include <cwchar>
#include <string>
#include <vector>

#include "../ProcessStart.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

namespace {

// The start environment as the block CreateProcessW takes: "NAME=value" texts, each ended by a
// NUL, and one NUL more. Empty until keepStartEnvironment ran.
std::wstring& startEnvironment() {
    static std::wstring kept;
    return kept;
}

// One argument quoted for the C runtime's command-line parser: backslashes are literal except
// in front of a quotation mark, where they and the mark are escaped.
QString quoted(const QString& argument) {
    if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')) &&
        !argument.contains(QLatin1Char('\t')) && !argument.contains(QLatin1Char('"'))) {
        return argument;
    }
    QString out = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            out += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            out += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, QLatin1Char('\\'));
    out += QLatin1Char('"');
    return out;
}

}  // namespace

void keepStartEnvironment() {
    wchar_t* block = ::GetEnvironmentStringsW();
    if (!block) return;
    const wchar_t* end = block;
    while (*end) end += std::wcslen(end) + 1;
    startEnvironment().assign(block, static_cast<std::size_t>(end - block) + 1);
    ::FreeEnvironmentStringsW(block);
}

Outcome startIndependentProcess(const QString& program, const QStringList& arguments) {
    const QString native = QDir::toNativeSeparators(program);
    QString commandLine = quoted(native);
    for (const QString& argument : arguments) commandLine += QLatin1Char(' ') + quoted(argument);
    std::wstring application = native.toStdWString();
    std::vector<wchar_t> line(commandLine.size() + 1, L'\0');
    commandLine.toWCharArray(line.data());

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    // No handle of the host is inherited (bInheritHandles FALSE); no window options.
    std::wstring& environment = startEnvironment();
    const DWORD flags = environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT;
    if (!::CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, flags,
                          environment.empty() ? nullptr : environment.data(), nullptr, &startup, &info)) {
        return Failure{winErrorText(::GetLastError())};
    }
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    return Outcome::success();
}

}  // namespace ankerpad::platform
