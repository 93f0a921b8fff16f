#include <QApplication>

#include "lib/Host.h"

int main(int argc, char* argv[]) {
    ankerpad::prepareProcess();
    const bool stayInTray = ankerpad::startedWithSession(argc, argv);
    QApplication app(argc, argv);
    return ankerpad::runHost(app, stayInTray);
}
