#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>

#include "CommandRegistry.h"

namespace ankerpad {

// The object the page talks to over the web channel. A call only queues the command: it runs
// later from the event loop, one at a time in order of arrival, and its outcome comes back
// through `reply` (a command that waits for the file system answers when it has its answer,
// and the commands behind it do not wait for it). So a command that opens a modal dialog never
// runs inside the channel's own call (which would freeze the page), and a command that waits in a
// nested event loop does not let a later command overtake it.
//
// The web channel offers the page every public member of the object, QObject's own included;
// only `invoke` and `reply` are meant for it. `deleteLater()` from the page would cut it off
// from the host for good, so the object ignores deferred deletion: its owner deletes it.
class CommandChannel final : public QObject {
    Q_OBJECT

public:
    explicit CommandChannel(const CommandRegistry& registry, QObject* parent = nullptr);

    // `argsJson` is the arguments object as JSON text. Answered through `reply` with the same id,
    // when the document that called is the program's own (see setCaller).
    Q_INVOKABLE void invoke(int id, const QString& command, const QString& argsJson);

    // Names the document at the other end of the channel (the page's URL). A call or notice
    // while it is not the program's own page is dropped, and the call written down once per
    // document: the web channel's transport is there for whatever the main frame shows.
    // Unset, every call is answered (the tests' own channels).
    void setCaller(std::function<QUrl()> caller, std::function<bool(const QUrl&)> isOwn);

    // Tells the page something that happened on the host's side (the global shortcut brought
    // the window up, a tray item asks for a dialog): `notice` with the name and `payload` as
    // JSON text. Until the page listens (still starting, or discarded and loading again), the
    // notices wait and come in order when it does, so that a shortcut pressed then still counts.
    void tell(const QString& name, const nlohmann::json& payload = nlohmann::json::object());

    // Called by the page's bridge once it hears notices.
    Q_INVOKABLE void listen();

    // The page went away (loads anew, or was discarded): notices wait for the next listen().
    void pageGone() { m_listening = false; }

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

    struct Notice {
        QString name;
        QString payloadJson;
        bool operator==(const Notice& other) const {
            return name == other.name && payloadJson == other.payloadJson;
        }
    };

    void scheduleNext();
    void runNext();
    bool callerIsOwn(bool report);

    const CommandRegistry& m_registry;
    std::deque<Call> m_pending;
    bool m_running = false;
    bool m_scheduled = false;
    bool m_listening = false;
    std::deque<Notice> m_unheard;
    std::function<QUrl()> m_caller;
    std::function<bool(const QUrl&)> m_isOwn;
    QUrl m_refusedCaller;
};

}  // namespace ankerpad
