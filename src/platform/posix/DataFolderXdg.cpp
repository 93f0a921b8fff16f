#include <QDir>
#include <QtGlobal>

#include "../DataFolder.h"

namespace ankerpad::platform {

Expected<std::filesystem::path> roamingDataFolder() {
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored like an unset one.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) {
        return std::filesystem::path(configured.toStdU16String());
    }
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
        return Failure{
            QStringLiteral("Benutzerordner unbekannt: weder XDG_CONFIG_HOME noch HOME ist gesetzt")};
    }
    return std::filesystem::path(home.toStdU16String()) / ".config";
}

}  // namespace ankerpad::platform
