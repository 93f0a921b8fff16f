#include "AppPage.h"

#include <QMetaObject>
#include <iostream>

#include "AppScheme.h"

namespace ankerpad {

namespace {

// Nothing of the program leads away from the page; a refusal means a fault or an attack.
void reportRefusal(const QUrl& url) {
    std::cerr << "Navigation abgewiesen: " << url.toDisplayString().toStdString() << std::endl;
}

}  // namespace

AppPage::AppPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::urlChanged, this, &AppPage::keepOwnPage);
}

bool AppPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    // The page has no frames; one that a script makes gets nothing but the program's own files.
    const bool allowed = isMainFrame ? app_scheme::isAppPage(url) : app_scheme::isAppUrl(url);
    if (!allowed) reportRefusal(url);
    return allowed;
}

// The engine commits some navigations without asking acceptNavigationRequest: about:blank, from
// a script or over the debugging port. Such a document gets no answer from the command channel
// (CommandChannel::setCaller), and the page is loaded again in its place.
void AppPage::keepOwnPage(const QUrl& url) {
    if (url.isEmpty() || app_scheme::isAppPage(url)) return;
    reportRefusal(url);
    // Not from inside the engine's notification.
    QMetaObject::invokeMethod(
        this, [this] { load(app_scheme::pageUrl()); }, Qt::QueuedConnection);
}

}  // namespace ankerpad
