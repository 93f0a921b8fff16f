#include <QApplication>

#include "lib/Host.h"

int main(int, char* argv[]) {
    ankerpad::prepareProcess();
    // The program has no command line. Qt would hand its arguments to the web engine
    // (`--webEngineArgs --remote-debugging-port=…` opens an unauthenticated debugging port,
    // through which any local user could run the host's commands), so it sees only the name.
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication app(argumentCount, arguments);
    return ankerpad::runHost(app);
}
