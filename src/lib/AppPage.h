#pragma once

#include <QWebEnginePage>

namespace ankerpad {

// The page in the main window. It stays on the program's own pages: the host's commands are
// injected into whatever the main frame shows, so an outside page must never be loaded there.
// Web addresses are opened through the open_url command instead.
class AppPage final : public QWebEnginePage {
    Q_OBJECT

public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace ankerpad
