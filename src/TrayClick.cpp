#include "TrayClick.h"

#include <ostream>

#include "TrayMenuModel.h"

namespace ankerpad {

void handleTrayClick(const QString& id, const TrayClickTargets& targets) {
    if (id == tray_ids::open) {
        if (targets.showMainWindow) targets.showMainWindow();
        return;
    }
    if (id == tray_ids::quit) {
        if (targets.quit) targets.quit();
        return;
    }
    const QString toolPrefix = QStringLiteral("tool") + tray_ids::separator;
    if (!id.startsWith(toolPrefix)) return;

    const QString rest = id.mid(toolPrefix.size());
    const qsizetype split = rest.indexOf(tray_ids::separator);
    const QString kind = split < 0 ? rest : rest.left(split);
    const QString target = split < 0 ? QString() : rest.mid(split + 1);

    ErrorText error;
    if (kind == u"local") {
        error = targets.actions.launchProgram(target);
    } else if (kind == u"path") {
        error = targets.actions.openPath(target);
    } else {
        error = targets.actions.openWebAddress(target);
    }
    if (error) targets.errors << "Tray-Launch fehlgeschlagen: " << error->toStdString() << '\n' << std::flush;
}

}  // namespace ankerpad
