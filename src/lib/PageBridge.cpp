#include "PageBridge.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace ankerpad {

namespace {

Expected<QString> readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{QStringLiteral("%1: %2").arg(path, file.errorString())};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

Outcome installPageBridge(QWebEnginePage& page, QObject& hostObject) {
    // Qt's client library is injected rather than loaded by the page: the page's content
    // security policy allows no script from the qrc scheme, and injected scripts are exempt.
    const auto channelLibrary = readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!channelLibrary.ok()) return Failure{channelLibrary.error()};
    const auto bridge = readResource(QStringLiteral(":/host/host-bridge.js"));
    if (!bridge.ok()) return Failure{bridge.error()};

    auto* channel = new QWebChannel(&page);
    channel->registerObject(QStringLiteral("ankerpadHost"), &hostObject);
    page.setWebChannel(channel, QWebEngineScript::MainWorld);

    // One script, so that the library is certain to run before the bridge that uses it.
    QWebEngineScript script;
    script.setName(QStringLiteral("ankerpad-host-bridge"));
    script.setSourceCode(channelLibrary.value() + QStringLiteral("\n;\n") + bridge.value());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page.scripts().insert(script);
    return Outcome::success();
}

}  // namespace ankerpad
