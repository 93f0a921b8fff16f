#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <memory>

#include "../TrayMenuModel.h"

namespace ankerpad {

// Turns the menu model into a real menu; `onClick` receives the identifier of a chosen item.
std::unique_ptr<QMenu> createTrayMenu(const TrayMenuModel& model,
                                      const std::function<void(const QString&)>& onClick);

}  // namespace ankerpad
