#include "QtProcessLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace ankerpad::platform {

ErrorText QtProcessLauncher::startDetached(const QString& program) {
    QProcess process;
    // Made absolute so that a bare name means the file the caller checked, not a program of the
    // same name found on the search path.
    process.setProgram(QFileInfo(program).absoluteFilePath());
    process.setArguments({});
    // No working directory is set: the child inherits the host's, as does its environment.
    if (!process.startDetached()) return process.errorString();
    return std::nullopt;
}

}  // namespace ankerpad::platform
