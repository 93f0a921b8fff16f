#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include "../../Expected.h"

namespace ankerpad::platform {

// One running instance per user. The first process holds a lock file and listens on a local
// socket; a later process finds the lock taken, knocks on the socket and ends.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role { Primary, HandedOver };

    // `lockPath` and `channelName` name the lock file and the local socket.
    SingleInstance(const QString& lockPath, const QString& channelName, QObject* parent = nullptr);

    // The guard of the logged-on user, in the runtime folder.
    static Expected<QString> defaultLockPath();
    static Expected<QString> defaultChannelName();

    // Primary: this process is the instance and now listens. HandedOver: a running instance
    // has been asked to show itself and this process should end.
    Expected<Role> claim();

signals:
    // Another process was started while this one runs.
    void activationRequested();

private:
    void acceptKnocks();
    Expected<Role> knock();

    QLockFile m_lock;
    QString m_channelName;
    QLocalServer m_server;
};

}  // namespace ankerpad::platform
