#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <memory>

#include "../TrayMenuModel.h"

namespace ankerpad {

// Turns the menu model into a real menu; `onClick` receives the identifier of a chosen item.
// A submenu gets its items when it is first about to be shown (QMenu::aboutToShow).
std::unique_ptr<QMenu> createTrayMenu(TrayMenuModel model,
                                      const std::function<void(const QString&)>& onClick);

}  // namespace ankerpad
