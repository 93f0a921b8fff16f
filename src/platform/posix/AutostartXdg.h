#pragma once

#include "../Autostart.h"

namespace ankerpad::platform {

// A desktop entry file in $XDG_CONFIG_HOME/autostart, which session managers start at log-on.
class XdgAutostart final : public Autostart {
public:
    XdgAutostart(QString entryPath, QString programPath);

    Expected<bool> isEnabled() const override;
    ErrorText setEnabled(bool enabled) override;

    // The entry's text for `programPath`.
    static QByteArray entryText(const QString& programPath);

private:
    QString m_entryPath;
    QString m_programPath;
};

// $XDG_CONFIG_HOME/autostart/zz.tallwick.ankerpad.desktop (~/.config when unset or relative).
Expected<QString> xdgAutostartEntryPath();

}  // namespace ankerpad::platform
