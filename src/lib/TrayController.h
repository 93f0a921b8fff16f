#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "../Outcome.h"
#include "../SettingsStore.h"

namespace ankerpad {

// The tray icon and its menu, a snapshot of the stored deck that is rebuilt after each save.
class TrayController final : public QObject {
    Q_OBJECT

public:
    using ClickHandler = std::function<void(const QString& id)>;

    // `onShow` runs for a left click on the icon: it brings the window up.
    TrayController(SettingsStore& store, ClickHandler onClick, std::function<void()> onShow,
                   QObject* parent = nullptr);
    ~TrayController() override;

    // Shows the icon with the menu (built from the stored document unless already built). A missing tray host
    // is no failure: the icon docks when one appears.
    Outcome create(const QIcon& icon);

    // Replaces the whole menu with one built from `document`, or from the stored document. While
    // the user has the menu open, the new one waits until it closes.
    Outcome rebuildMenu(const nlohmann::json& document);
    Outcome rebuildMenu() { return rebuildMenu(m_store.loadOrEmpty()); }

    // The menu the tray shows now.
    QMenu* menu() const { return m_menu.get(); }

private:
    void install(std::unique_ptr<QMenu> menu);
    void installPending();

    SettingsStore& m_store;
    ClickHandler m_onClick;
    std::function<void()> m_onShow;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_pending;
    QSystemTrayIcon* m_icon = nullptr;
};

}  // namespace ankerpad
