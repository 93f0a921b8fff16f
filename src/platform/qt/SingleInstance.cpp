#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include "../UserIdentity.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ankerpad::platform {

namespace {

QString baseName() {
    return QStringLiteral("ankerpad-%1").arg(userToken());
}

// How long a second start waits for a first one that holds the lock but does not listen yet
// (it is itself still starting).
constexpr int kKnockAttempts = 30;
constexpr int kKnockPauseMs = 100;

}  // namespace

SingleInstance::SingleInstance(const QString& lockPath, const QString& channelName, QObject* parent)
    : QObject(parent), m_lock(lockPath), m_channelName(channelName) {
    // Never stale by age; a lock whose process is gone (kill -9, crash) is still taken over,
    // because QLockFile checks whether the recorded process is alive.
    m_lock.setStaleLockTime(0);
}

Expected<QString> SingleInstance::defaultLockPath() {
    const auto folder = runtimeFolder();
    if (!folder.ok()) return folder;
    return QDir(folder.value()).filePath(baseName() + QStringLiteral(".lock"));
}

Expected<QString> SingleInstance::defaultChannelName() {
#ifdef Q_OS_WIN
    return baseName();  // a named pipe, named after the user's SID and session
#else
    const auto folder = runtimeFolder();
    if (!folder.ok()) return folder;
    return QDir(folder.value()).filePath(baseName() + QStringLiteral(".sock"));
#endif
}

Expected<SingleInstance::Role> SingleInstance::claim() {
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError) return knock();
        return Failure{QStringLiteral("Sperrdatei %1 kann nicht angelegt werden").arg(m_lock.fileName())};
    }
    // A socket left by a killed instance would make listen() fail.
    QLocalServer::removeServer(m_channelName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_channelName)) {
        return Failure{
            QStringLiteral("Einzelinstanz-Kanal %1: %2").arg(m_channelName, m_server.errorString())};
    }
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptKnocks);
    return Role::Primary;
}

void SingleInstance::acceptKnocks() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // What the second process sends (its command line) is not used.
        connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        emit activationRequested();
    }
}

Expected<SingleInstance::Role> SingleInstance::knock() {
#ifdef Q_OS_WIN
    // Windows lets only the process that has the foreground bring a window to the front; this
    // process has it (the user just started it) and hands that right on to the running one.
    ::AllowSetForegroundWindow(ASFW_ANY);
#endif
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_channelName);
        if (socket.waitForConnected(1000)) {
            socket.write("show\n");
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return Role::HandedOver;
        }
        QThread::msleep(kKnockPauseMs);
    }
    return Failure{QStringLiteral("Die laufende Instanz antwortet nicht (%1)").arg(m_channelName)};
}

}  // namespace ankerpad::platform
