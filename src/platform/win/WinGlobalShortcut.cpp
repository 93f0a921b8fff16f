#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <system_error>

#include "../GlobalShortcut.h"

namespace ankerpad::platform {

namespace {

// Any number below 0xC000 names an application's hot key; one is all we hold.
constexpr int kHotKeyId = 1;

UINT virtualKeyOf(const QString& key) {
    if (key.size() == 1) {
        const char16_t c = key.at(0).unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return c;  // VK_A.., VK_0..
        return 0;
    }
    if (isFunctionKey(key)) return VK_F1 + key.mid(1).toUInt() - 1;
    static const struct {
        const char16_t* name;
        UINT key;
    } kNamed[] = {
        {u"Space", VK_SPACE},   {u"Enter", VK_RETURN},  {u"Tab", VK_TAB},       {u"Backspace", VK_BACK},
        {u"Escape", VK_ESCAPE}, {u"Insert", VK_INSERT}, {u"Delete", VK_DELETE}, {u"Home", VK_HOME},
        {u"End", VK_END},       {u"PageUp", VK_PRIOR},  {u"PageDown", VK_NEXT}, {u"Left", VK_LEFT},
        {u"Up", VK_UP},         {u"Right", VK_RIGHT},   {u"Down", VK_DOWN},
    };
    for (const auto& named : kNamed) {
        if (key == QString::fromUtf16(named.name)) return named.key;
    }
    return 0;
}

UINT modifierFlags(unsigned modifiers) {
    // MOD_NOREPEAT: holding the keys sends one WM_HOTKEY, not one per repeat.
    UINT flags = MOD_NOREPEAT;
    if (modifiers & Shortcut::Ctrl) flags |= MOD_CONTROL;
    if (modifiers & Shortcut::Alt) flags |= MOD_ALT;
    if (modifiers & Shortcut::Shift) flags |= MOD_SHIFT;
    if (modifiers & Shortcut::Meta) flags |= MOD_WIN;
    return flags;
}

// RegisterHotKey for the thread, without a window: WM_HOTKEY then arrives as a thread message,
// which Qt's event dispatcher shows to native event filters before it would drop it.
class WinGlobalShortcut final : public GlobalShortcut, public QAbstractNativeEventFilter {
public:
    WinGlobalShortcut() { QCoreApplication::instance()->installNativeEventFilter(this); }

    ~WinGlobalShortcut() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
        release();
    }

    std::optional<Problem> grab(const Shortcut& shortcut) override {
        if (m_held && *m_held == shortcut) return std::nullopt;
        const UINT key = virtualKeyOf(shortcut.key);
        if (!key)
            return Problem{Problem::Reason::Unsupported,
                           QStringLiteral("Taste %1 unbekannt").arg(shortcut.key)};
        // Two ids take turns: the new combination is registered under the free one before the
        // old one is given back, so that a refused combination leaves the old one held.
        const int id = m_held ? kHotKeyId + 1 - m_slot : kHotKeyId;
        if (!::RegisterHotKey(nullptr, id, modifierFlags(shortcut.modifiers), key)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HOTKEY_ALREADY_REGISTERED)
                return Problem{Problem::Reason::Taken, QStringLiteral("Tastenkombination ist belegt")};
            return Problem{
                Problem::Reason::Failed,
                QString::fromLocal8Bit(std::system_category().message(static_cast<int>(error)).c_str())};
        }
        if (m_held) ::UnregisterHotKey(nullptr, currentId());
        m_held = shortcut;
        m_slot = id - kHotKeyId;
        return std::nullopt;
    }

    void release() override {
        if (!m_held) return;
        ::UnregisterHotKey(nullptr, currentId());
        m_held.reset();
        m_slot = 0;
    }

    bool hasFocus(quintptr window) const override {
        return ::GetForegroundWindow() == reinterpret_cast<HWND>(window);
    }

    // Allowed: the hot key was the last input, and it was sent to this thread.
    void focus(quintptr window) override { ::SetForegroundWindow(reinterpret_cast<HWND>(window)); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_dispatcher_MSG" && eventType != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // Registered without a window, so only the thread message is ours.
        if (!m_held || msg->hwnd != nullptr || msg->message != WM_HOTKEY ||
            static_cast<int>(msg->wParam) != currentId()) {
            return false;
        }
        QMetaObject::invokeMethod(this, &GlobalShortcut::activated, Qt::QueuedConnection);
        return true;
    }

private:
    int currentId() const { return kHotKeyId + m_slot; }

    std::optional<Shortcut> m_held;
    int m_slot = 0;  // the held combination uses id 1 or 2, so that a new one can be tried first
};

}  // namespace

std::unique_ptr<GlobalShortcut> createGlobalShortcut() {
    return std::make_unique<WinGlobalShortcut>();
}

}  // namespace ankerpad::platform
