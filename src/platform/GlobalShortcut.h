#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "../ShortcutText.h"

namespace ankerpad::platform {

// A key combination held for the whole desktop session, whichever program has the focus.
class GlobalShortcut : public QObject {
    Q_OBJECT

public:
    // Why a combination could not be held. `Taken`: another program holds it already.
    // `Unsupported`: this desktop offers no way (no X11 display, a key missing from the
    // keyboard). `Failed`: the system refused for another reason, told in `detail`.
    struct Problem {
        enum class Reason { Taken, Unsupported, Failed };
        Reason reason;
        QString detail;
    };

    using QObject::QObject;
    ~GlobalShortcut() override = default;

    // Takes `shortcut` in place of the one held. When that fails, the one held before stays.
    virtual std::optional<Problem> grab(const Shortcut& shortcut) = 0;

    // Gives the held combination back; nothing when none is held.
    virtual void release() = 0;

    // Whether the native window `window` has the keyboard focus now, asked of the system: the
    // toolkit learns of a focus change a moment late, and a press right after the user switched
    // windows would hide instead of bring up.
    virtual bool hasFocus(quintptr window) const = 0;

    // Gives `window` the focus on behalf of the last press: the system lets a program take the
    // focus from another only for the user's own input.
    virtual void focus(quintptr window) = 0;

signals:
    // The held combination was pressed (once per press, not for the key's repeats).
    void activated();
};

// The session's shortcut facility: the X11 key grab or Windows' RegisterHotKey. Needs the
// application object.
std::unique_ptr<GlobalShortcut> createGlobalShortcut();

}  // namespace ankerpad::platform
