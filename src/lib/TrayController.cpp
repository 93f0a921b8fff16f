#include "TrayController.h"

#include <exception>

#include "../TrayLauncher.h"
#include "../TrayMenuModel.h"
#include "../TrayMenuWidget.h"
#include "AppIdentity.h"
#include "MainWindow.h"

namespace ankerpad {

TrayController::TrayController(const SettingsStore& store, ClickHandler onClick, QObject* parent)
    : QObject(parent), m_store(store), m_onClick(std::move(onClick)) {
}

TrayController::~TrayController() {
    if (m_icon) m_icon->setContextMenu(nullptr);
}

ErrorText TrayController::rebuildMenu() {
    std::unique_ptr<QMenu> menu;
    try {
        menu = createTrayMenu(buildLauncherTrayMenu(m_store.load()), m_onClick);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    if (m_icon) m_icon->setContextMenu(menu.get());
    // The old menu may be the one whose item is being handled right now.
    if (m_menu) m_menu.release()->deleteLater();
    m_menu = std::move(menu);
    return std::nullopt;
}

ErrorText TrayController::create(const QIcon& icon) {
    if (!m_menu) {
        if (auto error = rebuildMenu()) return error;
    }
    m_icon = new QSystemTrayIcon(icon, this);
    m_icon->setObjectName(identity::trayIdentifier);
    m_icon->setToolTip(identity::trayToolTip);
    m_icon->setContextMenu(m_menu.get());
    // Only a completed left click; the right button opens the menu through the system.
    connect(m_icon, &QSystemTrayIcon::activated, this, [](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) showMainWindow();
    });
    m_icon->show();
    return std::nullopt;
}

}  // namespace ankerpad
