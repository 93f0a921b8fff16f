#include "AppPage.h"

#include <iostream>

#include "AppScheme.h"

namespace ankerpad {

bool AppPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    // The page has no frames; one that a script makes gets nothing but the program's own files.
    const bool allowed = isMainFrame ? app_scheme::isAppPage(url) : app_scheme::isAppUrl(url);
    // Nothing of the program leads away from the page; a refusal means a fault or an attack.
    if (!allowed) std::cerr << "Navigation abgewiesen: " << url.toDisplayString().toStdString() << std::endl;
    return allowed;
}

}  // namespace ankerpad
