#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>

namespace ankerpad::platform {

// Whether the system would start `file` as a program: on Windows a file ending in ".exe", on
// Linux a file (not a folder) with the execute bit.
bool isProgramFile(const QFileInfo& file);

// What a shell link (a Windows ".lnk" file) points at, read from the file; nothing is
// resolved, searched or started.
struct ShellLink {
    QString target;
    QString arguments;
};

// The link at `path`, or nothing where it cannot be read or the system has no shell links.
std::optional<ShellLink> readShellLink(const QString& path);

}  // namespace ankerpad::platform
