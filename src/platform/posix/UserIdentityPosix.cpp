#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cerrno>
#include <cstring>

#include "../UserIdentity.h"

namespace ankerpad::platform {

namespace {

QString absoluteFromEnvironment(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

}  // namespace

QString userToken() {
    return QString::number(::getuid());
}

Expected<QString> runtimeFolder() {
    const QString runtime = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) return runtime;

    QString cache = absoluteFromEnvironment("XDG_CACHE_HOME");
    if (cache.isEmpty()) {
        const QString home = absoluteFromEnvironment("HOME");
        if (home.isEmpty()) {
            return Failure{
                QStringLiteral("Kein Laufzeitordner: weder XDG_RUNTIME_DIR noch HOME ist gesetzt")};
        }
        cache = QDir(home).filePath(QStringLiteral(".cache"));
    }
    const QString folder = QDir(cache).filePath(QStringLiteral("zz.tallwick.ankerpad-runtime"));
    const QByteArray native = QFile::encodeName(folder);
    if (!QDir().mkpath(cache)) return Failure{QStringLiteral("%1 kann nicht angelegt werden").arg(cache)};
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return Failure{QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    // A folder that was already there must be ours and private, or it is no guard.
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        return Failure{QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        return Failure{QStringLiteral("%1 gehört nicht diesem Benutzer").arg(folder)};
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        return Failure{QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    return folder;
}

}  // namespace ankerpad::platform
