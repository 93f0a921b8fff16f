#include "TrayMenuWidget.h"

#include <memory>

namespace ankerpad {

namespace {

using ClickHandler = std::function<void(const QString&)>;

void fill(QMenu& menu, const std::vector<TrayMenuEntry>& entries,
          const std::shared_ptr<const TrayMenuModel>& model, const ClickHandler& onClick);

// A card's items are made when its submenu is first shown: a deck of 10,000 tools would
// otherwise cost tens of milliseconds of widgets on every save, for submenus mostly never
// opened. `entries` lives in `model`, which the connection keeps alive with the menu.
void fillOnFirstShow(QMenu& submenu, const std::vector<TrayMenuEntry>& entries,
                     const std::shared_ptr<const TrayMenuModel>& model, const ClickHandler& onClick) {
    QObject::connect(
        &submenu, &QMenu::aboutToShow, &submenu,
        [&submenu, &entries, model, onClick] {
            if (submenu.actions().isEmpty()) fill(submenu, entries, model, onClick);
        },
        Qt::DirectConnection);
}

void fill(QMenu& menu, const std::vector<TrayMenuEntry>& entries,
          const std::shared_ptr<const TrayMenuModel>& model, const ClickHandler& onClick) {
    for (const TrayMenuEntry& entry : entries) {
        switch (entry.kind) {
            case TrayMenuEntry::Kind::Separator:
                menu.addSeparator();
                break;
            case TrayMenuEntry::Kind::Submenu:
                fillOnFirstShow(*menu.addMenu(entry.label), entry.children, model, onClick);
                break;
            case TrayMenuEntry::Kind::Item: {
                QAction* action = menu.addAction(entry.label);
                action->setEnabled(entry.enabled);
                QObject::connect(action, &QAction::triggered, action,
                                 [onClick, id = entry.id] { onClick(id); });
                break;
            }
        }
    }
}

}  // namespace

std::unique_ptr<QMenu> createTrayMenu(TrayMenuModel model, const ClickHandler& onClick) {
    auto menu = std::make_unique<QMenu>();
    const auto shared = std::make_shared<const TrayMenuModel>(std::move(model));
    fill(*menu, *shared, shared, onClick);
    return menu;
}

}  // namespace ankerpad
