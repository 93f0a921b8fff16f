#include "Host.h"

#include <QIcon>
#include <QLoggingCategory>
#include <QPixmap>
#include <QTimer>
#include <iostream>

#include "../DocumentKeys.h"
#include "../DropCommands.h"
#include "../HostCommands.h"
#include "../HotkeyCommands.h"
#include "../TrayClick.h"
#include "../TrayExtras.h"
#include "../platform/DataFolder.h"
#include "../platform/FreeMemory.h"
#include "../platform/LaunchFeedback.h"
#include "../platform/qt/Rendering.h"
#include "AppIdentity.h"
#include "AppScheme.h"
#include "PageBridge.h"

namespace ankerpad {

namespace {

// Which renderer draws the window: QT_LOGGING_RULES='ankerpad.rendering.debug=true'.
Q_LOGGING_CATEGORY(lcRendering, "ankerpad.rendering", QtWarningMsg)
// What becomes of the hidden window's page: QT_LOGGING_RULES='ankerpad.lifecycle.debug=true'.
Q_LOGGING_CATEGORY(lcLifecycle, "ankerpad.lifecycle", QtWarningMsg)

// Test seam: the discard delay in milliseconds, so that tests need not wait minutes.
constexpr char kDiscardDelayVariable[] = "ANKERPAD_DISCARD_AFTER_MS";

// The engine ends the renderer and tears down what the page held in tasks of its own; the
// freed memory is handed back once they have run.
constexpr std::chrono::seconds kReturnMemoryDelay{2};

PageLifecycle::State lifecycleState(QWebEnginePage::LifecycleState state) {
    switch (state) {
        case QWebEnginePage::LifecycleState::Frozen:
            return PageLifecycle::State::Frozen;
        case QWebEnginePage::LifecycleState::Discarded:
            return PageLifecycle::State::Discarded;
        case QWebEnginePage::LifecycleState::Active:
            break;
    }
    return PageLifecycle::State::Active;
}

QWebEnginePage::LifecycleState engineState(PageLifecycle::State state) {
    switch (state) {
        case PageLifecycle::State::Frozen:
            return QWebEnginePage::LifecycleState::Frozen;
        case PageLifecycle::State::Discarded:
            return QWebEnginePage::LifecycleState::Discarded;
        case PageLifecycle::State::Active:
            break;
    }
    return QWebEnginePage::LifecycleState::Active;
}

std::chrono::milliseconds discardDelay() {
    bool ok = false;
    const int set = qEnvironmentVariableIntValue(kDiscardDelayVariable, &ok);
    if (ok && set >= 0) return std::chrono::milliseconds(set);
    return PageLifecycle::kDiscardDelay;
}

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

Expected<QIcon> programIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        const QPixmap pixmap(QStringLiteral(":/icons/ankerpad-%1.png").arg(size));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    if (icon.isNull()) return Failure{QStringLiteral("Fenster-Icon fehlt")};
    return icon;
}

}  // namespace

void prepareProcess() {
    platform::keepLaunchToken();
    app_scheme::registerScheme();
    // Qt WebEngine shares its GL context with the widgets; this must be set this early.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool startedWithSession(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && QString::fromLocal8Bit(argv[i]) == platform::autostartArgument) return true;
    }
    return false;
}

int runHost(QApplication& app, bool stayInTray) {
    try {
        Host host(stayInTray);
        const auto started = host.start();
        if (!started.ok()) {
            std::cerr << "Fehler beim Starten von Ankerpad: " << started.error().toStdString() << std::endl;
            return 1;
        }
        if (started.value() == Host::Start::HandedOver) return 0;
        return app.exec();
    } catch (const std::exception& error) {
        std::cerr << "Fehler beim Starten von Ankerpad: " << error.what() << std::endl;
        return 1;
    }
}

Host::Host(bool stayInTray)
    : m_probe(fileSystemHas, kPathLookupLimit),
      m_store(platform::appDataFolder, std::cerr),
      m_actions(m_opener, m_launcher, m_probe),
      m_stayInTray(stayInTray) {
}

Host::~Host() = default;

Expected<Host::Start> Host::start() {
    QApplication::setApplicationVersion(identity::version);
    // The application id names the menu entry (Wayland's app id) and, as the application name,
    // the class of the window (X11's WM_CLASS), which the entry's StartupWMClass matches.
    QGuiApplication::setDesktopFileName(identity::applicationId);
    QApplication::setApplicationName(identity::applicationId);
    // Only the tray's quit item ends the program, also when a dialog was the last window seen.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(&m_repeatGuard);

    const auto lockPath = platform::SingleInstance::defaultLockPath();
    if (!lockPath.ok()) return Failure{lockPath.error()};
    const auto channelName = platform::SingleInstance::defaultChannelName();
    if (!channelName.ok()) return Failure{channelName.error()};
    m_instance = std::make_unique<platform::SingleInstance>(lockPath.value(), channelName.value());
    const auto role = m_instance->claim();
    if (!role.ok()) return Failure{role.error()};
    if (role.value() == platform::SingleInstance::Role::HandedOver) {
        // The running instance's window comes forward; this start shows none of its own.
        platform::endLaunchFeedback();
        return Start::HandedOver;
    }
    QObject::connect(m_instance.get(), &platform::SingleInstance::activationRequested,
                     [this] { showWindow(); });

    HostServices services{m_store, m_actions, m_saveDialog, [this](const nlohmann::json& saved) {
                              return m_tray ? m_tray->rebuildMenu(saved) : Outcome::success();
                          }};
    services.pathChecked = [this](const std::string& path, std::optional<bool> exists) {
        if (!m_channel) return;
        nlohmann::json answer{{"path", path}, {"exists", nullptr}};
        if (exists) answer["exists"] = *exists;
        m_channel->tell(QStringLiteral("path_checked"), answer);
    };
    registerHostCommands(m_registry, services);
    registerDropCommands(m_registry,
                         DropServices{[this] { return m_drops ? m_drops->take() : QStringList(); }});
    // The page's answer once its window is hidden: pending saves are written, and whether it
    // may be discarded.
    m_registry.add("page_hidden", {{"discardable", ArgType::Boolean}}, [this](const nlohmann::json& args) {
        if (m_lifecycle) m_lifecycle->pageHidden(args.at("discardable").get<bool>());
        return CommandResult(nlohmann::json(nullptr));
    });
    // Read once for the shortcut, the tray menu and the page's first load: a big deck takes
    // tens of milliseconds to parse, and the page waits for the GUI thread meanwhile.
    const nlohmann::json& stored = m_store.loadAtStart();
    m_channel = std::make_unique<CommandChannel>(m_registry);
    // Started with the session, the program waits in the tray until it is called. Otherwise
    // the page starts loading first: its renderer process starts meanwhile, while the shortcut
    // and the tray menu (a big deck's thousands of entries) are made here. The page calls
    // nothing before the event loop runs.
    if (!m_stayInTray) {
        if (const Outcome window = ensureWindow(); !window.ok()) return Failure{window.error()};
    }
    startHotkeyAndAutostart(stored);
    if (const Outcome tray = createTray(stored); !tray.ok()) return Failure{tray.error()};
    if (m_stayInTray) return Start::Running;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return Start::Running;
}

Outcome Host::ensureWindow() {
    if (m_window) return Outcome::success();
    if (Outcome created = createWindow(); !created.ok()) return created;
    createLifecycle();
    m_window->placeCentred();
    return Outcome::success();
}

void Host::showWindow() {
    if (const Outcome window = ensureWindow(); !window.ok()) {
        // Only a program built without its own resources gets here; it cannot show anything.
        std::cerr << "Fehler beim Starten von Ankerpad: " << window.error().toStdString() << std::endl;
        QCoreApplication::exit(1);
        return;
    }
    showMainWindow();
}

void Host::createLifecycle() {
    QWebEnginePage& page = m_window->page();
    PageLifecycle::Page control{[&page] { return lifecycleState(page.lifecycleState()); },
                                [&page](PageLifecycle::State state) {
                                    page.setLifecycleState(engineState(state));
                                    qCDebug(lcLifecycle) << "page now" << page.lifecycleState();
                                },
                                [this] {
                                    if (m_channel) m_channel->pageGone();
                                    QTimer::singleShot(kReturnMemoryDelay, m_lifecycle.get(),
                                                       [] { platform::returnFreeMemory(); });
                                }};
    m_lifecycle = std::make_unique<PageLifecycle>(std::move(control), discardDelay());
    QObject::connect(m_lifecycle.get(), &PageLifecycle::kept,
                     [](const QString& reason) { qCDebug(lcLifecycle).noquote() << "page kept:" << reason; });
    QObject::connect(m_window.get(), &MainWindow::shownChanged, m_lifecycle.get(), [this](bool shown) {
        if (shown)
            m_lifecycle->windowShown();
        else
            m_lifecycle->windowHidden();
    });
    // A page that loads anew (after a discard) hears nothing until its bridge listens again.
    QObject::connect(&page, &QWebEnginePage::loadStarted, m_lifecycle.get(), [this] {
        if (m_channel) m_channel->pageGone();
    });
}

void Host::startHotkeyAndAutostart(const nlohmann::json& stored) {
    m_shortcut = platform::createGlobalShortcut();
    m_hotkeys = std::make_unique<HotkeyState>(*m_shortcut);
    m_autostart = platform::systemAutostart(QCoreApplication::applicationFilePath());
    registerHotkeyCommands(m_registry, HotkeyServices{*m_hotkeys, *m_autostart});
    // A shortcut that cannot be had is no start failure: the settings dialog tells why.
    m_hotkeys->applyStored(storedHotkey(stored));
    QObject::connect(m_shortcut.get(), &platform::GlobalShortcut::activated, [this] { onShortcut(); });
}

void Host::onShortcut() {
    if (m_window && m_window->isVisible() && !m_window->isMinimized() &&
        m_shortcut->hasFocus(m_window->winId())) {
        m_window->hide();
        return;
    }
    const bool wasVisible = m_window && m_window->isVisible();
    showWindow();
    if (!m_window) return;
    // A window that is newly shown gets the focus from the window manager; one that stayed on
    // screen behind another program has to ask for it.
    if (wasVisible) m_shortcut->focus(m_window->winId());
    if (m_channel) m_channel->tell(QStringLiteral("summon"));
}

Outcome Host::createWindow() {
    // Chosen first: a log line that is switched off does not evaluate its arguments.
    const QString rendering = platform::chooseRendering();
    qCDebug(lcRendering).noquote() << "rendering:" << rendering;
    // Off the record: the page keeps nothing on disk; the deck lives in the settings file.
    m_profile = std::make_unique<QWebEngineProfile>();
    m_profile->installUrlSchemeHandler(app_scheme::scheme, new app_scheme::Handler(m_profile.get()));

    m_window = std::make_unique<MainWindow>(*m_profile);
    m_saveDialog.setParent(m_window.get());
    m_drops = std::make_unique<ExternalDrops>(*m_window);
    qApp->installEventFilter(m_drops.get());
    if (Outcome bridged = installPageBridge(m_window->page(), *m_channel); !bridged.ok()) return bridged;
    QWebEnginePage* page = &m_window->page();
    m_channel->setCaller([page] { return page->url(); }, app_scheme::isAppUrl);
    m_window->page().load(app_scheme::pageUrl());
    return Outcome::success();
}

Outcome Host::createTray(const nlohmann::json& stored) {
    m_tray = std::make_unique<TrayController>(
        m_store, [this](const QString& id) { onTrayClick(id); }, [this] { showWindow(); });
    if (Outcome built = m_tray->rebuildMenu(stored); !built.ok()) return built;
    const auto icon = programIcon();
    if (!icon.ok()) return Failure{icon.error()};
    // Also the icon of the window, which may be made later.
    QApplication::setWindowIcon(icon.value());
    return m_tray->create(icon.value());
}

void Host::onTrayClick(const QString& id) {
    // Each asks the page for a dialog, so the window comes up first.
    const auto tellPage = [this](const QString& name, const nlohmann::json& payload) {
        showWindow();
        if (m_channel) m_channel->tell(name, payload);
    };
    const TrayClickTargets targets{
        [this] { showWindow(); }, [this] { quit(); }, m_actions, std::cerr,
        [tellPage](const QString& cardId, const QString& toolId) {
            tellPage(QStringLiteral("confirm_tool"),
                     nlohmann::json{{"cardId", cardId.toStdString()}, {"toolId", toolId.toStdString()}});
        }};
    const TrayExtrasTargets extras{
        [tellPage] { tellPage(QStringLiteral("open_settings"), nlohmann::json::object()); },
        [tellPage](const QString& cardId) {
            tellPage(QStringLiteral("open_card"), nlohmann::json{{"cardId", cardId.toStdString()}});
        },
        [this] { return m_store.loadOrEmpty(); },
        [&targets](const QString& toolItem) { handleTrayClick(toolItem, targets); }};
    if (handleTrayExtrasClick(id, extras)) return;
    handleTrayClick(id, targets);
}

void Host::quit() {
    // Set first: otherwise the window's close-to-tray handling can cancel the quit.
    if (m_window) m_window->allowClose();
    QCoreApplication::exit(0);
}

}  // namespace ankerpad
