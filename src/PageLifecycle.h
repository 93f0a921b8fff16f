#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace ankerpad {

// What becomes of the page while the window waits in the tray. Once the window is hidden the
// page writes what is pending and answers whether anything of it would be lost (an open dialog,
// edits not on disk); then it is frozen, so that none of its timers, frames or checks run. After
// the discard delay a page that may go is discarded: its renderer process ends and the memory it
// held goes back to the system. Shown again, a frozen page goes on at once; a discarded one
// starts anew from the settings file.
class PageLifecycle final : public QObject {
    Q_OBJECT

public:
    // The engine's lifecycle states of a page, in the engine's order.
    enum class State { Active, Frozen, Discarded };

    // A few minutes: long enough that a window called again soon after is there at once, short
    // enough that a program waiting all day in the tray gives its memory back.
    static constexpr std::chrono::milliseconds kDiscardDelay = std::chrono::minutes(3);

    // What the lifecycle does to the page. `setState` may be refused by the engine (a debugger
    // attached); `state` tells what the page is in now; `discarded` runs after a discard.
    struct Page {
        std::function<State()> state;
        std::function<void(State)> setState;
        std::function<void()> discarded;
    };

    explicit PageLifecycle(Page page, std::chrono::milliseconds discardDelay = kDiscardDelay,
                           QObject* parent = nullptr);

    // The window went to the tray. Nothing happens to the page before it answers (pageHidden).
    void windowHidden();

    // The window comes back: a frozen or discarded page is made active again.
    void windowShown();

    // The page's answer after being hidden: its pending work is written; `discardable`: nothing
    // would be lost if it were discarded. Ignored once the window is shown again.
    void pageHidden(bool discardable);

    // Whether a discard is due at the end of the delay.
    bool discardScheduled() const { return m_discardTimer.isActive(); }

    // What the end of the discard delay does; run by the timer.
    void discardDue();

signals:
    // Said at the end of the discard delay when the page stays, because it asked to be kept or
    // the engine refused; for the log, and for tests that wait for the decision.
    void kept(const QString& reason);

private:
    Page m_page;
    QTimer m_discardTimer;
    bool m_hidden = false;
    bool m_discardable = false;
};

}  // namespace ankerpad
