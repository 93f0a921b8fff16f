#include "AppPage.h"

#include "AppScheme.h"

namespace ankerpad {

bool AppPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    return !isMainFrame || app_scheme::isAppUrl(url);
}

}  // namespace ankerpad
