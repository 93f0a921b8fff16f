#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <vector>

#include "../GlobalShortcut.h"

struct xcb_connection_t;

namespace ankerpad::platform {

// A passive key grab on every root window of the X11 display: the server then sends the
// combination to us, whichever window has the focus. The grab is made once per lock
// modifier variant, so that Caps Lock and Num Lock do not turn the shortcut off.
class X11GlobalShortcut final : public GlobalShortcut, public QAbstractNativeEventFilter {
public:
    explicit X11GlobalShortcut(xcb_connection_t* connection);
    ~X11GlobalShortcut() override;

    std::optional<Problem> grab(const Shortcut& shortcut) override;
    void release() override;
    bool hasFocus(quintptr window) const override;
    void focus(quintptr window) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Combination {
        std::vector<std::uint8_t> keycodes;
        std::uint16_t modifiers = 0;
    };

    std::optional<Problem> keyCombination(const Shortcut& shortcut, Combination& combination) const;
    std::optional<Problem> grabAll(const Combination& combination);
    void ungrabAll(const Combination& combination);
    std::vector<std::uint16_t> lockVariants() const;

    xcb_connection_t* m_connection;
    std::vector<std::uint32_t> m_roots;
    std::optional<Shortcut> m_shortcut;
    Combination m_held;
    bool m_down = false;
    std::uint32_t m_pressTime = 0;  // XCB_CURRENT_TIME until the first press
};

}  // namespace ankerpad::platform
