#include "CommandChannel.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>

namespace ankerpad {

using nlohmann::json;

namespace {

QString encode(const json& value) {
    // Replacing rather than throwing: a reply must always be deliverable.
    return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace

CommandChannel::CommandChannel(const CommandRegistry& registry, QObject* parent)
    : QObject(parent), m_registry(registry) {
}

bool CommandChannel::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete) return true;
    return QObject::event(event);
}

void CommandChannel::invoke(int id, const QString& command, const QString& argsJson) {
    m_pending.push_back({id, command, argsJson});
    scheduleNext();
}

void CommandChannel::tell(const QString& name, const json& payload) {
    emit notice(name, encode(payload));
}

void CommandChannel::scheduleNext() {
    if (m_scheduled || m_running || m_pending.empty()) return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &CommandChannel::runNext, Qt::QueuedConnection);
}

void CommandChannel::runNext() {
    m_scheduled = false;
    if (m_running || m_pending.empty()) return;
    const Call call = m_pending.front();
    m_pending.pop_front();

    m_running = true;
    // A command that waits for the file system answers later; the channel moves on meanwhile.
    const QPointer<CommandChannel> self(this);
    const int id = call.id;
    m_registry.dispatch(call.command.toStdString(), call.argsJson.toStdString(),
                        [self, id](const CommandResult& result) {
                            if (!self) return;
                            if (result.ok()) {
                                emit self->reply(id, true, encode(result.value()));
                            } else {
                                emit self->reply(id, false, encode(json(result.error().toStdString())));
                            }
                        });
    m_running = false;
    scheduleNext();
}

}  // namespace ankerpad
