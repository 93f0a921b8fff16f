#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include "Outcome.h"
#include "PathProbe.h"
#include "platform/Opener.h"
#include "platform/ProcessLauncher.h"

namespace ankerpad {

// How long a look-up of a user's target may take before it counts as unknown.
inline constexpr std::chrono::milliseconds kPathLookupLimit{3000};

// The three ways of starting a tool, shared by the page's commands and the tray menu so that
// both apply the same checks in the same order and answer the same texts.
//
// Targets may name environment variables (`%USERPROFILE%\…`, `~/…`, `$HOME/…`): they are
// stored as typed and expanded here, where they are used. Whether a target exists is asked
// through the probe, which never lets a share that hangs hold up the caller; the outcome comes
// through `done`, once.
class LaunchActions {
public:
    using Done = std::function<void(Outcome)>;
    using Expand = std::function<QString(const QString&)>;

    // `expand` defaults to this user's environment; `probe` must outlive the actions.
    LaunchActions(platform::Opener& opener, platform::ProcessLauncher& launcher, PathProbe& probe,
                  Expand expand = {});

    // A program file: must end in ".exe" once expanded (checked before the file system is
    // asked) and exist.
    void launchProgram(const QString& exePath, Done done) const;

    // A web address: only http:// and https://, in any letter case; handed on unchanged.
    Outcome openWebAddress(const QString& url) const;

    // A file, folder or share: must be given, must not be a web address, must exist.
    void openPath(const QString& targetPath, Done done) const;

    // `text` with this machine's environment variables filled in; nothing else changed.
    QString expanded(const QString& text) const { return m_expand(text); }

    // The form of a target that is checked and used: cleaned (blanks and quotes around it) and
    // expanded.
    QString usedForm(const QString& target) const;

    // Whether something exists at the used form of `path`; an empty path is never there.
    void checkPath(const QString& path, PathProbe::Answer answer) const;

private:
    platform::Opener& m_opener;
    platform::ProcessLauncher& m_launcher;
    PathProbe& m_probe;
    Expand m_expand;
};

}  // namespace ankerpad
