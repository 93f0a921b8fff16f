#pragma once

#include <vector>

#include "platform/GlobalShortcut.h"

namespace ankerpad::test {

// Holds what it is given unless `refuseWith` is set; `press()` plays the user.
class FakeGlobalShortcut final : public platform::GlobalShortcut {
public:
    std::optional<Problem> grab(const Shortcut& shortcut) override {
        grabs.push_back(shortcut.text());
        if (refuseWith) return refuseWith;
        held = shortcut.text();
        return std::nullopt;
    }
    void release() override { held.reset(); }
    bool hasFocus(quintptr window) const override { return focused == window; }
    void focus(quintptr window) override { focused = window; }
    void press() { emit activated(); }

    quintptr focused = 0;

    std::optional<QString> held;
    std::vector<QString> grabs;
    std::optional<Problem> refuseWith;
};

}  // namespace ankerpad::test
