#pragma once

#include <QSize>
#include <QString>

// The program's fixed identity: nothing here is configurable at run time.
namespace ankerpad::identity {

inline const QString version = QStringLiteral(ANKERPAD_VERSION);
// Names the desktop entry, the icon and the metainfo an installed build puts in place; as the
// window's class it lets docks and task bars group the window with its menu entry.
inline const QString applicationId = QStringLiteral("zz.tallwick.ankerpad");
inline const QString windowTitle = QStringLiteral("Ankerpad – Harbour Edition");
inline const QString trayToolTip = QStringLiteral("Ankerpad – Personal Tool Launcher");
inline const QString windowLabel = QStringLiteral("main");
inline const QString trayIdentifier = QStringLiteral("ankerpad-tray");
inline constexpr QSize initialWindowSize{1400, 900};
inline constexpr QSize minimumWindowSize{1024, 700};

}  // namespace ankerpad::identity
