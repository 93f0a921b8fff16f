#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace ankerpad {

// Remembers the local files of a drop from another program onto `window`. The web engine hands
// the page such files by name only; the page asks for their paths after its drop event
// (`take_dropped_paths`) and checks them against the names it saw. Drags that start inside the
// program carry no files of another program and are not recorded.
class ExternalDrops final : public QObject {
    Q_OBJECT

public:
    explicit ExternalDrops(QWidget& window, QObject* parent = nullptr);

    // The paths of the last drop, forgotten with this call.
    QStringList take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QStringList m_paths;
};

}  // namespace ankerpad
