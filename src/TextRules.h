#pragma once

#include <QString>

// The small text rules that the commands and the tray menu must apply identically.
namespace ankerpad::text {

// White space (Unicode White_Space property) removed at both ends.
QString trimmed(const QString& text);

// A path as the user may have pasted it: white space, then double quotes, then white space
// again removed at both ends, so that `  "C:\Tools\a.exe"  ` becomes the bare path.
QString cleanedPath(const QString& path);

// True when the lower-case form begins with "https://" or "http://".
bool hasWebScheme(const QString& text);

// True when the lower-case form ends with ".exe".
bool hasExeExtension(const QString& text);

}  // namespace ankerpad::text
