#pragma once

#include <QWebEnginePage>

namespace ankerpad {

// The page in the main window. It stays on the program's own page: the host's commands are
// injected into whatever the main frame shows, so no other document may stay there, not even
// an empty one. Web addresses are opened through the open_url command instead.
class AppPage final : public QWebEnginePage {
    Q_OBJECT

public:
    AppPage(QWebEngineProfile* profile, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void keepOwnPage(const QUrl& url);
};

}  // namespace ankerpad
