#include "PageLifecycle.h"

namespace ankerpad {

PageLifecycle::PageLifecycle(Page page, std::chrono::milliseconds discardDelay, QObject* parent)
    : QObject(parent), m_page(std::move(page)) {
    m_discardTimer.setSingleShot(true);
    m_discardTimer.setInterval(discardDelay);
    connect(&m_discardTimer, &QTimer::timeout, this, &PageLifecycle::discardDue);
}

void PageLifecycle::windowHidden() {
    m_hidden = true;
}

void PageLifecycle::windowShown() {
    m_hidden = false;
    m_discardTimer.stop();
    // Frozen: goes on where it stopped. Discarded: loads the page again.
    if (m_page.state() != State::Active) m_page.setState(State::Active);
}

void PageLifecycle::pageHidden(bool discardable) {
    // An answer that comes after the window is back is about a page that is on screen again.
    if (!m_hidden) return;
    m_discardable = discardable;
    if (m_page.state() == State::Active) m_page.setState(State::Frozen);
    // Kept running while the page asks to stay, so that the decision is made, and told, at the
    // same moment either way.
    if (!m_discardTimer.isActive()) m_discardTimer.start();
}

void PageLifecycle::discardDue() {
    m_discardTimer.stop();
    if (!m_hidden) return;
    if (!m_discardable) {
        emit kept(QStringLiteral("the page has an open dialog or edits that are not saved"));
        return;
    }
    // A page that is still active was not frozen: the engine refuses both while a debugger is
    // attached. Discarded only from frozen, so that nothing runs while it goes.
    if (m_page.state() != State::Frozen) {
        emit kept(QStringLiteral("the engine did not freeze the page"));
        return;
    }
    m_page.setState(State::Discarded);
    if (m_page.state() != State::Discarded) {
        emit kept(QStringLiteral("the engine refused to discard the page"));
        return;
    }
    if (m_page.discarded) m_page.discarded();
}

}  // namespace ankerpad
