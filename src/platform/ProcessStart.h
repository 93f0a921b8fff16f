#pragma once

#include <QString>
#include <QStringList>

#include "../ErrorText.h"

namespace ankerpad::platform {

// Starts `program` with `arguments` as a process of its own that the host neither waits for
// nor keeps a handle to. It gets standard input, output and error and nothing else of the
// host's: no sockets of the web engine, no open files; so it neither keeps parts of the host
// alive after quitting nor can talk to them. The environment and the current folder are the
// host's.
ErrorText startIndependentProcess(const QString& program, const QStringList& arguments);

}  // namespace ankerpad::platform
