#include "X11GlobalShortcut.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <cstdlib>
#include <memory>

namespace ankerpad::platform {

namespace {

constexpr xcb_keysym_t kNumLock = 0xff7f;

// The X keysym of a stored key name; 0 for none.
xcb_keysym_t keysymOf(const QString& key) {
    if (key.size() == 1) {
        const char16_t c = key.at(0).unicode();
        if (c >= u'A' && c <= u'Z') return c - u'A' + u'a';  // the lower-case keysym
        if (c >= u'0' && c <= u'9') return c;
        return 0;
    }
    if (isFunctionKey(key)) return 0xffbe + key.mid(1).toUInt() - 1;  // XK_F1 onwards
    static const struct {
        const char16_t* name;
        xcb_keysym_t keysym;
    } kNamed[] = {
        {u"Space", 0x0020},  {u"Enter", 0xff0d},  {u"Tab", 0xff09},      {u"Backspace", 0xff08},
        {u"Escape", 0xff1b}, {u"Insert", 0xff63}, {u"Delete", 0xffff},   {u"Home", 0xff50},
        {u"End", 0xff57},    {u"PageUp", 0xff55}, {u"PageDown", 0xff56}, {u"Left", 0xff51},
        {u"Up", 0xff52},     {u"Right", 0xff53},  {u"Down", 0xff54},
    };
    for (const auto& named : kNamed) {
        if (key == QString::fromUtf16(named.name)) return named.keysym;
    }
    return 0;
}

std::uint16_t modifierMask(unsigned modifiers) {
    std::uint16_t mask = 0;
    if (modifiers & Shortcut::Ctrl) mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Shortcut::Alt) mask |= XCB_MOD_MASK_1;
    if (modifiers & Shortcut::Shift) mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Shortcut::Meta) mask |= XCB_MOD_MASK_4;
    return mask;
}

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

X11GlobalShortcut::X11GlobalShortcut(xcb_connection_t* connection) : m_connection(connection) {
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); screens.rem;
         xcb_screen_next(&screens)) {
        m_roots.push_back(screens.data->root);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalShortcut::~X11GlobalShortcut() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    release();
}

// Num Lock sits on whichever modifier the keyboard map puts it; Caps Lock is always Lock.
std::vector<std::uint16_t> X11GlobalShortcut::lockVariants() const {
    std::uint16_t numLock = 0;
    const XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    if (mapping && symbols) {
        const XcbReply<xcb_keycode_t> numLockCodes(xcb_key_symbols_get_keycode(symbols, kNumLock));
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8 && numLockCodes && !numLock; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = codes[modifier * perModifier + i];
                for (const xcb_keycode_t* n = numLockCodes.get(); code && *n != XCB_NO_SYMBOL; ++n) {
                    if (*n == code) numLock = static_cast<std::uint16_t>(1u << modifier);
                }
            }
        }
    }
    if (symbols) xcb_key_symbols_free(symbols);
    std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK};
    if (numLock) {
        variants.push_back(numLock);
        variants.push_back(static_cast<std::uint16_t>(numLock | XCB_MOD_MASK_LOCK));
    }
    return variants;
}

std::optional<GlobalShortcut::Problem> X11GlobalShortcut::keyCombination(const Shortcut& shortcut,
                                                                         Combination& combination) const {
    const xcb_keysym_t keysym = keysymOf(shortcut.key);
    xcb_key_symbols_t* symbols = keysym ? xcb_key_symbols_alloc(m_connection) : nullptr;
    if (symbols) {
        const XcbReply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols, keysym));
        for (const xcb_keycode_t* code = codes.get(); code && *code != XCB_NO_SYMBOL; ++code) {
            combination.keycodes.push_back(*code);
        }
        xcb_key_symbols_free(symbols);
    }
    if (combination.keycodes.empty()) {
        return Problem{Problem::Reason::Unsupported,
                       QStringLiteral("Taste %1 fehlt auf der Tastatur").arg(shortcut.key)};
    }
    combination.modifiers = modifierMask(shortcut.modifiers);
    return std::nullopt;
}

std::optional<GlobalShortcut::Problem> X11GlobalShortcut::grabAll(const Combination& combination) {
    // All requests first, then one look at their answers: a round trip per request would be slow.
    // owner_events off: the press comes to the root window also when one of our own windows has
    // the focus, so that the page never sees it and the second press can hide the window.
    std::vector<xcb_void_cookie_t> cookies;
    for (const std::uint32_t root : m_roots) {
        for (const std::uint16_t lock : lockVariants()) {
            for (const std::uint8_t keycode : combination.keycodes) {
                cookies.push_back(xcb_grab_key_checked(
                    m_connection, 0, root, static_cast<std::uint16_t>(combination.modifiers | lock), keycode,
                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            }
        }
    }
    std::optional<Problem> problem;
    for (const xcb_void_cookie_t cookie : cookies) {
        const XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
        if (!error || problem) continue;
        // BadAccess: another client holds a grab on the same key and modifiers.
        problem =
            error->error_code == XCB_ACCESS
                ? Problem{Problem::Reason::Taken, QStringLiteral("Tastenkombination ist belegt")}
                : Problem{Problem::Reason::Failed, QStringLiteral("X11-Fehler %1").arg(error->error_code)};
    }
    // A grab that was refused for one variant may have gone through for others: none stays.
    if (problem) ungrabAll(combination);
    return problem;
}

void X11GlobalShortcut::ungrabAll(const Combination& combination) {
    for (const std::uint32_t root : m_roots) {
        for (const std::uint16_t lock : lockVariants()) {
            for (const std::uint8_t keycode : combination.keycodes) {
                xcb_ungrab_key(m_connection, keycode, root,
                               static_cast<std::uint16_t>(combination.modifiers | lock));
            }
        }
    }
    xcb_flush(m_connection);
}

std::optional<GlobalShortcut::Problem> X11GlobalShortcut::grab(const Shortcut& shortcut) {
    if (m_shortcut && *m_shortcut == shortcut) return std::nullopt;
    Combination combination;
    if (auto problem = keyCombination(shortcut, combination)) return problem;
    if (auto problem = grabAll(combination)) return problem;
    if (m_shortcut) ungrabAll(m_held);
    m_shortcut = shortcut;
    m_held = combination;
    m_down = false;
    return std::nullopt;
}

void X11GlobalShortcut::release() {
    if (!m_shortcut) return;
    ungrabAll(m_held);
    m_shortcut.reset();
    m_held = {};
}

bool X11GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!m_shortcut || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    bool ours = false;
    for (const std::uint32_t root : m_roots) ours = ours || key->event == root;
    bool keyMatches = false;
    for (const std::uint8_t keycode : m_held.keycodes) keyMatches = keyMatches || keycode == key->detail;
    if (!ours || !keyMatches) return false;
    // The release comes with whatever modifiers are still down, maybe none: the key decides.
    if (type == XCB_KEY_RELEASE) {
        m_down = false;
        return true;
    }
    const std::uint16_t relevant =
        XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    if ((key->state & relevant) != m_held.modifiers) return false;
    // Holding the keys repeats the press; one press toggles once.
    if (m_down) return true;
    m_down = true;
    m_pressTime = key->time;
    // Not from inside the event reader: showing a window from here would re-enter it.
    QMetaObject::invokeMethod(this, &GlobalShortcut::activated, Qt::QueuedConnection);
    return true;
}

bool X11GlobalShortcut::hasFocus(quintptr window) const {
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus) return false;
    // The focus may sit on a child of the window; walk up to the root.
    xcb_window_t current = focus->focus;
    for (int depth = 0; depth < 64 && current != XCB_NONE && current != XCB_INPUT_FOCUS_POINTER_ROOT;
         ++depth) {
        if (current == window) return true;
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current), nullptr));
        if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root) return false;
        current = tree->parent;
    }
    return false;
}

void X11GlobalShortcut::focus(quintptr window) {
    if (m_roots.empty()) return;
    // _NET_ACTIVE_WINDOW as a window manager expects it, with the press's time: Qt's own request
    // carries the time of the last event it handled, which predates the user's switch to the
    // other program, and the server ignores a focus change older than the last one.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(m_connection, 0, 18, "_NET_ACTIVE_WINDOW");
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    if (!atom) return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = atom->atom;
    event.data.data32[0] = 1;  // source: an application
    event.data.data32[1] = m_pressTime;
    event.data.data32[2] = XCB_NONE;
    xcb_send_event(m_connection, 0, m_roots.front(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

namespace {

// Without an X11 display (Wayland, offscreen) there is nothing to grab with.
class NoGlobalShortcut final : public GlobalShortcut {
public:
    std::optional<Problem> grab(const Shortcut&) override {
        return Problem{Problem::Reason::Unsupported,
                       QStringLiteral("Globale Tastenkürzel brauchen X11 (Plattform: %1)")
                           .arg(QGuiApplication::platformName())};
    }
    void release() override {}
    bool hasFocus(quintptr) const override { return false; }
    void focus(quintptr) override {}
};

}  // namespace

std::unique_ptr<GlobalShortcut> createGlobalShortcut() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) return std::make_unique<X11GlobalShortcut>(x11->connection());
    return std::make_unique<NoGlobalShortcut>();
}

}  // namespace ankerpad::platform
