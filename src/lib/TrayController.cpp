#include "TrayController.h"

#include <QLoggingCategory>
#include <QStringList>
#include <exception>

#include "../TrayExtras.h"
#include "../TrayMenuModel.h"
#include "AppIdentity.h"
#include "TrayMenuWidget.h"

namespace ankerpad {

// Off unless QT_LOGGING_RULES switches it on: the end-to-end tests read the labels of each new
// menu from it, since a tray menu offers no other way to read its texts from outside.
Q_LOGGING_CATEGORY(lcTrayMenu, "ankerpad.tray.menu", QtWarningMsg)

namespace {

void logLabels(const QMenu& menu) {
    if (!lcTrayMenu().isDebugEnabled()) return;
    QStringList labels;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) labels << action->text();
    }
    qCDebug(lcTrayMenu).noquote() << "tray menu:" << labels.join(QStringLiteral(" | "));
}

}  // namespace

TrayController::TrayController(SettingsStore& store, ClickHandler onClick, std::function<void()> onShow,
                               QObject* parent)
    : QObject(parent), m_store(store), m_onClick(std::move(onClick)), m_onShow(std::move(onShow)) {
}

TrayController::~TrayController() {
    if (m_icon) m_icon->setContextMenu(nullptr);
}

Outcome TrayController::rebuildMenu(const nlohmann::json& document) {
    std::unique_ptr<QMenu> menu;
    try {
        menu = createTrayMenu(buildTrayMenuWithExtras(document), m_onClick);
    } catch (const std::exception& error) {
        return Failure{QString::fromUtf8(error.what())};
    }
    // Swapping the menu under the user's pointer would close it: a save that arrives while it is
    // open (the window lost the focus to the tray click) waits until it has closed.
    if (m_menu && m_menu->isVisible()) {
        const bool waiting = m_pending != nullptr;
        m_pending = std::move(menu);
        if (!waiting) {
            connect(m_menu.get(), &QMenu::aboutToHide, this, &TrayController::installPending,
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        return Outcome::success();
    }
    install(std::move(menu));
    return Outcome::success();
}

void TrayController::installPending() {
    if (m_pending) install(std::move(m_pending));
}

void TrayController::install(std::unique_ptr<QMenu> menu) {
    logLabels(*menu);
    if (m_icon) m_icon->setContextMenu(menu.get());
    // The old menu may be the one whose item is being handled right now.
    if (m_menu) m_menu.release()->deleteLater();
    m_menu = std::move(menu);
}

Outcome TrayController::create(const QIcon& icon) {
    if (!m_menu) {
        if (Outcome built = rebuildMenu(); !built.ok()) return built;
    }
    m_icon = new QSystemTrayIcon(icon, this);
    m_icon->setObjectName(identity::trayIdentifier);
    m_icon->setToolTip(identity::trayToolTip);
    m_icon->setContextMenu(m_menu.get());
    // Only a completed left click; the right button opens the menu through the system.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && m_onShow) m_onShow();
    });
    m_icon->show();
    return Outcome::success();
}

}  // namespace ankerpad
