#include "QtSaveDialog.h"

#include <QDir>
#include <QFileDialog>

namespace ankerpad::platform {

std::optional<QString> QtSaveDialog::askSavePath(const SaveRequest& request) {
    QFileDialog::Options options;
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // The desktop portals' dialogs differ per desktop and cannot be driven by UI automation;
    // Qt's own dialog looks and behaves the same everywhere.
    options |= QFileDialog::DontUseNativeDialog;
#endif
    const QString filter = request.jsonFilter ? QStringLiteral("JSON (*.json)") : QString();
    // A bare name would open the dialog in the process's working folder, which after a start
    // with the session may be a system folder the user cannot write to.
    const QString preset = request.startFolder.isEmpty()
                               ? request.presetName
                               : QDir(request.startFolder).filePath(request.presetName);
    const QString path =
        QFileDialog::getSaveFileName(m_parent.data(), QString(), preset, filter, nullptr, options);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace ankerpad::platform
