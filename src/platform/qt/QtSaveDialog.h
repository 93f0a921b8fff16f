#pragma once

#include <QPointer>
#include <QWidget>

#include "../SaveDialog.h"

namespace ankerpad::platform {

class QtSaveDialog final : public SaveDialog {
public:
    // The dialog is modal to `parent` when it exists (it may be absent or gone).
    explicit QtSaveDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    std::optional<QString> askSavePath(const SaveRequest& request) override;

private:
    QPointer<QWidget> m_parent;
};

}  // namespace ankerpad::platform
