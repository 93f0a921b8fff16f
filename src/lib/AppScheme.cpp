#include "AppScheme.h"

#include <QFile>
#include <QFileInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace ankerpad::app_scheme {

namespace {
const QString kHost = QStringLiteral("app");
}

void registerScheme() {
    QWebEngineUrlScheme definition(scheme);
    definition.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so that module scripts and the page's 'self' policy behave as on https.
    definition.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(definition);
}

QUrl pageUrl() {
    return QUrl(QStringLiteral("ankerpad://app/index.html"));
}

bool isAppUrl(const QUrl& url) {
    return url.scheme() == QLatin1String(scheme) && url.host() == kHost;
}

bool isAppPage(const QUrl& url) {
    if (!isAppUrl(url)) return false;
    const QString path = url.path(QUrl::FullyDecoded);
    return path.isEmpty() || path == u"/" || path == u"/index.html";
}

QByteArray mimeTypeFor(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm") return "text/html";
    if (suffix == u"js" || suffix == u"mjs") return "text/javascript";
    if (suffix == u"css") return "text/css";
    if (suffix == u"svg") return "image/svg+xml";
    if (suffix == u"png") return "image/png";
    if (suffix == u"json") return "application/json";
    if (suffix == u"ico") return "image/x-icon";
    if (suffix == u"woff2") return "font/woff2";
    if (suffix == u"txt") return "text/plain";
    return "application/octet-stream";
}

std::optional<Resource> resolve(const QUrl& url, const QString& root) {
    if (!isAppUrl(url)) return std::nullopt;
    QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path == u"/") path = QStringLiteral("/index.html");

    const QStringList segments = path.mid(1).split(u'/');
    if (!path.startsWith(u'/')) return std::nullopt;
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == u"." || segment == u".." || segment.contains(u'\\'))
            return std::nullopt;
    }
    const QString resourcePath = root + path;
    if (!QFileInfo(resourcePath).isFile()) return std::nullopt;
    return Resource{resourcePath, mimeTypeFor(resourcePath)};
}

void Handler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const auto resource = resolve(job->requestUrl());
    if (!resource) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* file = new QFile(resource->path, job);  // lives as long as the job reads it
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    job->reply(resource->mimeType, file);
}

}  // namespace ankerpad::app_scheme
