#pragma once

#include <QApplication>
#include <QWebEngineProfile>
#include <memory>

#include "../CommandChannel.h"
#include "../CommandRegistry.h"
#include "../Expected.h"
#include "../HotkeyState.h"
#include "../LaunchActions.h"
#include "../PageLifecycle.h"
#include "../SettingsStore.h"
#include "../ThreadedPathProbe.h"
#include "../platform/Autostart.h"
#include "../platform/GlobalShortcut.h"
#include "../platform/qt/QtProcessLauncher.h"
#include "../platform/qt/QtSaveDialog.h"
#include "../platform/qt/SingleInstance.h"
#include "../platform/qt/SystemOpener.h"
#include "ExternalDrops.h"
#include "KeyRepeatGuard.h"
#include "MainWindow.h"
#include "TrayController.h"

namespace ankerpad {

// Everything that must happen before the application object exists.
void prepareProcess();

// Whether the session's autostart entry started the program (its one argument).
bool startedWithSession(int argc, char* argv[]);

// Runs the host in `app` until the tray's quit item ends it; answers the exit status.
// `stayInTray`: the window stays hidden at start.
int runHost(QApplication& app, bool stayInTray = false);

// The running program: single-instance guard, platform services, commands, window and tray.
class Host final {
public:
    enum class Start { Running, HandedOver };

    explicit Host(bool stayInTray = false);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Expected<Start> start();

private:
    // The window and its page exist from the first show on: a start with the session waits in
    // the tray without the engine's page, its renderer and the window's buffers.
    Outcome ensureWindow();
    Outcome createWindow();
    void createLifecycle();
    // Creates the window if need be, then shows it (see showMainWindow).
    void showWindow();
    Outcome createTray(const nlohmann::json& stored);
    void onTrayClick(const QString& id);
    void startHotkeyAndAutostart(const nlohmann::json& stored);
    void onShortcut();
    void quit();

    platform::SystemOpener m_opener;
    platform::QtProcessLauncher m_launcher;
    // Before the actions, which it answers: it goes after them.
    ThreadedPathProbe m_probe;
    platform::QtSaveDialog m_saveDialog;
    SettingsStore m_store;
    LaunchActions m_actions;
    CommandRegistry m_registry;
    std::unique_ptr<platform::SingleInstance> m_instance;
    std::unique_ptr<platform::GlobalShortcut> m_shortcut;
    std::unique_ptr<HotkeyState> m_hotkeys;
    std::unique_ptr<platform::Autostart> m_autostart;
    bool m_stayInTray = false;
    KeyRepeatGuard m_repeatGuard;
    std::unique_ptr<CommandChannel> m_channel;
    // Declared before the window: the page made with the profile has to go first.
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ExternalDrops> m_drops;
    // After the window: it acts on the window's page.
    std::unique_ptr<PageLifecycle> m_lifecycle;
    std::unique_ptr<TrayController> m_tray;
};

}  // namespace ankerpad
