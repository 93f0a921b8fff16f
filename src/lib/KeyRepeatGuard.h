#pragma once

#include <QObject>

namespace ankerpad {

// A held key repeats its press many times a second. In a dialog (the page's message boxes and
// confirmations, the save dialog) each repeat of Return, Enter or Space would answer it, and
// the next repeat would reach the page behind it again: a held Enter that started a failing
// tool closed its message and started the tool once more, and a held Enter on "open all"
// confirmed its question. Installed on the application, the guard drops those repeats in every
// dialog; a fresh press still answers. The page keeps its own repeats from acting.
//
// On X11 a repeat comes as a release and a press at the same moment, and Qt tells them apart
// from a real release only when both have already arrived; on a busy desktop it misses some and
// hands on a fresh press. The guard takes a press of the same key within a few milliseconds of
// its release for a repeat too, and passes it to other windows (the page) marked as one.
class KeyRepeatGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};

}  // namespace ankerpad
