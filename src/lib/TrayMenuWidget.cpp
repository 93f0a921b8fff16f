#include "TrayMenuWidget.h"

namespace ankerpad {

namespace {

void fill(QMenu& menu, const std::vector<TrayMenuEntry>& entries,
          const std::function<void(const QString&)>& onClick) {
    for (const TrayMenuEntry& entry : entries) {
        switch (entry.kind) {
            case TrayMenuEntry::Kind::Separator:
                menu.addSeparator();
                break;
            case TrayMenuEntry::Kind::Submenu:
                fill(*menu.addMenu(entry.label), entry.children, onClick);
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

std::unique_ptr<QMenu> createTrayMenu(const TrayMenuModel& model,
                                      const std::function<void(const QString&)>& onClick) {
    auto menu = std::make_unique<QMenu>();
    fill(*menu, model, onClick);
    return menu;
}

}  // namespace ankerpad
