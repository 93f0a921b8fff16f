#include "ExternalDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace ankerpad {

ExternalDrops::ExternalDrops(QWidget& window, QObject* parent) : QObject(parent), m_window(&window) {
}

QStringList ExternalDrops::take() {
    QStringList paths;
    paths.swap(m_paths);
    return paths;
}

bool ExternalDrops::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::Drop) return false;
    // The engine draws into a child widget of the window: the events go there, not to the
    // window itself.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_window || !widget || widget->window() != m_window) return false;
    // A new drag forgets what an earlier drop left untaken.
    if (type == QEvent::DragEnter) {
        m_paths.clear();
        return false;
    }
    const auto* drop = static_cast<QDropEvent*>(event);
    m_paths.clear();
    // A drag of this program's own (the page's) has a source; one from another program none.
    if (drop->source() || !drop->mimeData()) return false;
    for (const QUrl& url : drop->mimeData()->urls()) {
        if (url.isLocalFile()) m_paths.append(url.toLocalFile());
    }
    return false;
}

}  // namespace ankerpad
