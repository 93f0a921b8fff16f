#pragma once

#include <QString>

#include "ErrorText.h"
#include "platform/Opener.h"
#include "platform/ProcessLauncher.h"

namespace ankerpad {

// The three ways of starting a tool, shared by the page's commands and the tray menu so that
// both apply the same checks in the same order and answer the same texts.
class LaunchActions {
public:
    LaunchActions(platform::Opener& opener, platform::ProcessLauncher& launcher)
        : m_opener(opener), m_launcher(launcher) {}

    // A program file: must end in ".exe" (checked before the file system is asked) and exist.
    ErrorText launchProgram(const QString& exePath) const;

    // A web address: only http:// and https://, in any letter case; handed on unchanged.
    ErrorText openWebAddress(const QString& url) const;

    // A file, folder or share: must be given, must not be a web address, must exist.
    ErrorText openPath(const QString& targetPath) const;

private:
    platform::Opener& m_opener;
    platform::ProcessLauncher& m_launcher;
};

// True where something exists at the cleaned path; an empty path is never there.
bool pathExists(const QString& path);

}  // namespace ankerpad
