#pragma once

#include <QString>
#include <QStringList>

#include "../Outcome.h"

namespace ankerpad::platform {

// Keeps a copy of the environment the process was started with. Called first in main, before
// Qt and the web engine add their own variables (the engine sets force_s3tc_enable=true for
// its graphics, for one), which are theirs and not for the programs the user starts.
void keepStartEnvironment();

// Starts `program` with `arguments` as a process of its own that the host neither waits for
// nor keeps a handle to. It gets standard input, output and error and nothing else of the
// host's: no sockets of the web engine, no open files; so it neither keeps parts of the host
// alive after quitting nor can talk to them. The environment and the current folder are the
// host's.
Outcome startIndependentProcess(const QString& program, const QStringList& arguments);

}  // namespace ankerpad::platform
