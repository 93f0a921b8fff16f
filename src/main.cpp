#include <QApplication>

#include "lib/Host.h"
#include "platform/ProcessStart.h"

int main(int argc, char* argv[]) {
    // Before anything else: Qt and the web engine add variables of their own to the process's
    // environment, which the programs the user starts must not inherit.
    ankerpad::platform::keepStartEnvironment();
    ankerpad::prepareProcess();
    // The program has no command line besides the autostart entry's own flag, read here.
    // Qt would hand its arguments to the web engine (`--webEngineArgs
    // --remote-debugging-port=…` opens an unauthenticated debugging port, through which any
    // local user could run the host's commands), so it sees only the name.
    const bool stayInTray = ankerpad::startedWithSession(argc, argv);
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication app(argumentCount, arguments);
    return ankerpad::runHost(app, stayInTray);
}
