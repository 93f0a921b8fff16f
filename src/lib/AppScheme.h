#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <optional>

// The page and everything it loads come from the program's own resources through the
// "ankerpad" scheme; nothing is read from disk or the network.
namespace ankerpad::app_scheme {

inline constexpr char scheme[] = "ankerpad";

// Must run before the application object exists.
void registerScheme();

// ankerpad://app/index.html
QUrl pageUrl();

// True for the program's own pages (ankerpad://app/...), the only ones allowed in the window.
bool isAppUrl(const QUrl& url);

// True for the page itself (ankerpad://app/index.html, its short forms, any fragment or query):
// the only document the main window may navigate to.
bool isAppPage(const QUrl& url);

struct Resource {
    QString path;  // inside the resources, e.g. ":/ui/index.html"
    QByteArray mimeType;
};

// The resource behind `url` under `root`, or nothing when the URL is not ours, names no
// embedded file, or tries to leave the root ("..", ".", empty or backslashed segments).
std::optional<Resource> resolve(const QUrl& url, const QString& root = QStringLiteral(":/ui"));

QByteArray mimeTypeFor(const QString& fileName);

class Handler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT

public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

}  // namespace ankerpad::app_scheme
