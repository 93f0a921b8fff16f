#include "CommandChannel.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <iostream>

namespace ankerpad {

using nlohmann::json;

namespace {

// Bounds what waits for a page that does not come: the notices are a user's presses and clicks.
constexpr std::size_t kMaxUnheard = 16;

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

void CommandChannel::setCaller(std::function<QUrl()> caller, std::function<bool(const QUrl&)> isOwn) {
    m_caller = std::move(caller);
    m_isOwn = std::move(isOwn);
}

bool CommandChannel::callerIsOwn(bool report) {
    if (!m_caller || !m_isOwn) return true;
    const QUrl caller = m_caller();
    if (m_isOwn(caller)) return true;
    if (report && caller != m_refusedCaller) {
        m_refusedCaller = caller;
        std::cerr << "Befehle einer fremden Seite abgewiesen: " << caller.toDisplayString().toStdString()
                  << std::endl;
    }
    return false;
}

void CommandChannel::invoke(int id, const QString& command, const QString& argsJson) {
    if (!callerIsOwn(true)) return;
    m_pending.push_back({id, command, argsJson});
    scheduleNext();
}

void CommandChannel::tell(const QString& name, const json& payload) {
    Notice told{name, encode(payload)};
    // A foreign document never hears notices; they wait for the program's own page.
    if (m_listening && callerIsOwn(false)) {
        emit notice(told.name, told.payloadJson);
        return;
    }
    // The same notice twice (the shortcut pressed again while the page loads) means it once.
    if (std::find(m_unheard.begin(), m_unheard.end(), told) != m_unheard.end()) return;
    if (m_unheard.size() == kMaxUnheard) m_unheard.pop_front();
    m_unheard.push_back(std::move(told));
}

void CommandChannel::listen() {
    if (!callerIsOwn(true)) return;
    m_listening = true;
    while (m_listening && !m_unheard.empty()) {
        const Notice next = m_unheard.front();
        m_unheard.pop_front();
        emit notice(next.name, next.payloadJson);
    }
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
    // The page may have been replaced since the call came; its successor gets no answer meant
    // for it, and the command does not run.
    if (!callerIsOwn(true)) {
        scheduleNext();
        return;
    }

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
