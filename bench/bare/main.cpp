// One web view on an empty page, nothing else. Prints "loadFinished <epoch ms>"
// once the page is loaded so that a benchmark can take the time from outside.
#include <QApplication>
#include <QDateTime>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
        std::printf("loadFinished %lld %s\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                    ok ? "ok" : "failed");
        std::fflush(stdout);
    });
    view.resize(1400, 900);
    view.setUrl(QUrl(QStringLiteral("about:blank")));
    view.show();
    return app.exec();
}
