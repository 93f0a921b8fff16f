#pragma once

#include <QObject>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "PathProbe.h"

namespace ankerpad {

// Asks the file system on threads of its own, so that a path on a share or mount that does not
// answer never holds up the thread that asked (the GUI thread, with the window, the tray and the
// page's commands). Every request is answered on the asking thread within `limit`: with the
// file system's answer, or with "unknown" when it has none by then.
//
// A look-up that hangs cannot be cancelled; its thread stays until the system gives up. So the
// same path is looked up only once at a time (later requests wait for that answer or their own
// limit), and a look-up that has taken a third of the limit no longer counts against the few
// that run at once.
class ThreadedPathProbe final : public QObject, public PathProbe {
public:
    ThreadedPathProbe(Lookup lookup, std::chrono::milliseconds limit, int parallel = 4,
                      QObject* parent = nullptr);
    ~ThreadedPathProbe() override;

    void exists(const QString& path, Answer answer) override;

private:
    struct Waiter {
        std::shared_ptr<bool> answered;
        Answer answer;
    };
    struct InFlight {
        std::vector<Waiter> waiters;
        bool started = false;
        bool counted = false;  // still counts against `m_parallel`
    };
    // How a worker thread reaches this object; cut when the object goes.
    struct Mailbox;

    void startQueued();
    void start(const QString& path);
    void finish(const QString& path, bool exists);
    void release(const QString& path);

    Lookup m_lookup;
    std::chrono::milliseconds m_limit;
    int m_parallel;
    int m_running = 0;
    std::map<QString, InFlight> m_lookups;
    std::deque<QString> m_queue;
    std::shared_ptr<Mailbox> m_mailbox;
};

}  // namespace ankerpad
