#include "TrayClick.h"

#include <QStringList>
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
    const QString trustPrefix = QStringLiteral("trust") + tray_ids::separator;
    if (id.startsWith(trustPrefix)) {
        const QStringList parts = id.mid(trustPrefix.size()).split(tray_ids::separator);
        if (parts.size() == 2 && targets.askFirst) targets.askFirst(parts[0], parts[1]);
        return;
    }
    const QString toolPrefix = QStringLiteral("tool") + tray_ids::separator;
    if (!id.startsWith(toolPrefix)) return;

    const QString rest = id.mid(toolPrefix.size());
    const qsizetype split = rest.indexOf(tray_ids::separator);
    const QString kind = split < 0 ? rest : rest.left(split);
    const QString target = split < 0 ? QString() : rest.mid(split + 1);

    // The stream outlives every launch: it is the process's error output, or a test's.
    std::ostream* errors = &targets.errors;
    const auto report = [errors](const Outcome& outcome) {
        if (!outcome.ok())
            *errors << "Tray-Launch fehlgeschlagen: " << outcome.error().toStdString() << '\n' << std::flush;
    };
    if (kind == u"local") {
        targets.actions.launchProgram(target, report);
    } else if (kind == u"path") {
        targets.actions.openPath(target, report);
    } else {
        report(targets.actions.openWebAddress(target));
    }
}

}  // namespace ankerpad
