#include <QApplication>

#include "lib/Host.h"

int main(int argc, char* argv[]) {
    ankerpad::prepareProcess();
    QApplication app(argc, argv);
    return ankerpad::runHost(app);
}
