#pragma once

#include <QWebEnginePage>

namespace ankerpad {

// The page in the main window. It stays on the program's own page: the host's commands are
// injected into whatever the main frame shows, so no other document may be loaded there, not
// even an empty one (about:blank, which would leave the channel to a document of no origin).
// Web addresses are opened through the open_url command instead.
class AppPage final : public QWebEnginePage {
    Q_OBJECT

public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace ankerpad
