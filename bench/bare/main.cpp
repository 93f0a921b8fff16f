// One web view on a one-line page, nothing else. The page sets the mark
// "page-ready" once the first frame after its load is drawn, so that the
// start-up benchmark reads it through the debugging port exactly as it reads
// Ankerpad's own mark, which is set the same way. The window is drawn the way
// Ankerpad draws its own on the same machine (the same renderer choice), so
// that the two starts differ only in what Ankerpad adds.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

#include "platform/qt/Rendering.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString rendering = ankerpad::platform::chooseRendering();
    std::fprintf(stderr, "bare window drawn: %s\n", qPrintable(rendering));
    QWebEngineView view;
    view.resize(1400, 900);
    view.setHtml(QStringLiteral("<!doctype html><title>bare</title>"
                                "<script>addEventListener('load', () => requestAnimationFrame(() => "
                                "setTimeout(() => performance.mark('page-ready'))));</script>"),
                 QUrl(QStringLiteral("about:blank")));
    view.show();
    return app.exec();
}
