#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "DataFolder.h"

namespace ankerpad::platform {

Expected<std::filesystem::path> appDataFolder() {
    auto base = roamingDataFolder();
    if (!base.ok()) return base;
    return base.value() / "zz.tallwick.ankerpad";
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace ankerpad::platform
