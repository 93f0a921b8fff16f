#include "ThreadedPathProbe.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <mutex>
#include <thread>

namespace ankerpad {

bool fileSystemHas(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

struct ThreadedPathProbe::Mailbox {
    std::mutex mutex;
    ThreadedPathProbe* receiver;
};

ThreadedPathProbe::ThreadedPathProbe(Lookup lookup, std::chrono::milliseconds limit, int parallel,
                                     QObject* parent)
    : QObject(parent),
      m_lookup(std::move(lookup)),
      m_limit(limit),
      m_parallel(parallel < 1 ? 1 : parallel),
      m_mailbox(std::make_shared<Mailbox>()) {
    m_mailbox->receiver = this;
}

ThreadedPathProbe::~ThreadedPathProbe() {
    // A thread still waiting for its file system finds nobody to tell.
    const std::lock_guard<std::mutex> lock(m_mailbox->mutex);
    m_mailbox->receiver = nullptr;
}

void ThreadedPathProbe::exists(const QString& path, Answer answer) {
    Waiter waiter{std::make_shared<bool>(false), std::move(answer)};
    QTimer::singleShot(m_limit, this, [answered = waiter.answered, answer = waiter.answer] {
        if (*answered) return;
        *answered = true;
        answer(std::nullopt);
    });
    const bool known = m_lookups.count(path) != 0;
    m_lookups[path].waiters.push_back(std::move(waiter));
    if (known) return;
    m_queue.push_back(path);
    startQueued();
}

void ThreadedPathProbe::startQueued() {
    while (m_running < m_parallel && !m_queue.empty()) {
        const QString path = m_queue.front();
        m_queue.pop_front();
        start(path);
    }
}

void ThreadedPathProbe::start(const QString& path) {
    InFlight& lookup = m_lookups[path];
    lookup.started = true;
    lookup.counted = true;
    ++m_running;
    // A third of the limit without an answer: this look-up hangs, and it stops taking a place of
    // the ones that may run, so that the requests queued behind it still get their answers in
    // time.
    QTimer::singleShot(m_limit / 3, this, [this, path] { release(path); });
    std::thread([mailbox = m_mailbox, ask = m_lookup, path] {
        const bool exists = ask(path);
        const std::lock_guard<std::mutex> lock(mailbox->mutex);
        if (!mailbox->receiver) return;
        QMetaObject::invokeMethod(
            mailbox->receiver,
            [receiver = mailbox->receiver, path, exists] { receiver->finish(path, exists); },
            Qt::QueuedConnection);
    }).detach();
}

void ThreadedPathProbe::release(const QString& path) {
    const auto found = m_lookups.find(path);
    if (found == m_lookups.end() || !found->second.counted) return;
    found->second.counted = false;
    --m_running;
    startQueued();
}

void ThreadedPathProbe::finish(const QString& path, bool exists) {
    const auto found = m_lookups.find(path);
    if (found == m_lookups.end()) return;
    const std::vector<Waiter> waiters = std::move(found->second.waiters);
    release(path);
    m_lookups.erase(path);
    for (const Waiter& waiter : waiters) {
        if (*waiter.answered) continue;
        *waiter.answered = true;
        waiter.answer(exists);
    }
}

}  // namespace ankerpad
