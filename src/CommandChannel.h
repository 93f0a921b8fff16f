#pragma once

#include <QObject>
#include <QString>
#include <deque>

#include "CommandRegistry.h"

namespace ankerpad {

// The object the page talks to over the web channel. A call only queues the command: it runs
// later from the event loop, one at a time in order of arrival, and its outcome comes back
// through `reply` (a command that waits for the file system answers when it has its answer,
// and the commands behind it do not wait for it). So a command that opens a modal dialog never runs inside the channel's own
// call (which would freeze the page), and a command that waits in a nested event loop does not
// let a later command overtake it.
//
// The web channel offers the page every public member of the object, QObject's own included;
// only `invoke` and `reply` are meant for it. `deleteLater()` from the page would cut it off
// from the host for good, so the object ignores deferred deletion: its owner deletes it.
class CommandChannel final : public QObject {
    Q_OBJECT

public:
    explicit CommandChannel(const CommandRegistry& registry, QObject* parent = nullptr);

    // `argsJson` is the arguments object as JSON text. Answered through `reply` with the same id.
    Q_INVOKABLE void invoke(int id, const QString& command, const QString& argsJson);

    // Tells the page something that happened on the host's side (the global shortcut brought
    // the window up, a tray item asks for a dialog): `notice` with the name and `payload` as
    // JSON text.
    void tell(const QString& name, const nlohmann::json& payload = nlohmann::json::object());

protected:
    bool event(QEvent* event) override;

signals:
    // `payloadJson` is JSON text: the command's result when `ok`, else the error text as a
    // JSON string.
    void reply(int id, bool ok, const QString& payloadJson);

    void notice(const QString& name, const QString& payloadJson);

private:
    struct Call {
        int id;
        QString command;
        QString argsJson;
    };

    void scheduleNext();
    void runNext();

    const CommandRegistry& m_registry;
    std::deque<Call> m_pending;
    bool m_running = false;
    bool m_scheduled = false;
};

}  // namespace ankerpad
