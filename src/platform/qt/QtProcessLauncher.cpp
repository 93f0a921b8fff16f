#include "QtProcessLauncher.h"

#include <QFileInfo>

#include "../ProcessStart.h"

namespace ankerpad::platform {

Outcome QtProcessLauncher::startDetached(const QString& program) {
    // Made absolute so that a bare name means the file the caller checked, not a program of the
    // same name found on the search path.
    return startIndependentProcess(QFileInfo(program).absoluteFilePath(), {});
}

}  // namespace ankerpad::platform
