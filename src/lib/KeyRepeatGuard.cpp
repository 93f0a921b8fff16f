#include "KeyRepeatGuard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace ankerpad {

namespace {

// No finger presses a key again this soon after letting it go.
constexpr quint64 kRepeatGapMs = 5;

bool answersDialogs(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

bool KeyRepeatGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!answersDialogs(key->key())) return false;
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        m_releasedKey = key->key();
        m_releasedAt = key->timestamp();
    }
    // Seen once on the window and once more on each widget it passes through: the widget decides.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    const bool unmarkedRepeat = event->type() == QEvent::KeyPress && !key->isAutoRepeat() &&
                                key->key() == m_releasedKey && key->timestamp() >= m_releasedAt &&
                                key->timestamp() - m_releasedAt <= kRepeatGapMs;
    if (!key->isAutoRepeat() && !unmarkedRepeat) return false;
    if (qobject_cast<QDialog*>(widget->window()) != nullptr) return true;
    if (!unmarkedRepeat) return false;
    QKeyEvent marked(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true, key->count(),
                     key->device());
    marked.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(watched, &marked);
    return true;
}

}  // namespace ankerpad
