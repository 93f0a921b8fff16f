// One web view on a one-line page, nothing else; or, given a file, on that
// page (the benchmark hands in a static copy of Ankerpad's first drawn page:
// the engine's own cost of drawing it, without a script, a host or a deck).
// The page sets the mark "page-ready" once the first frame after its load is
// drawn, so that the start-up benchmark reads it through the debugging port
// exactly as it reads Ankerpad's own mark, which is set the same way. The
// window is drawn the way Ankerpad draws its own on the same machine (the same
// renderer choice), so that the starts differ only in what Ankerpad adds.
#include <QApplication>
#include <QFile>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

#include "platform/qt/Rendering.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString rendering = ankerpad::platform::chooseRendering();
    std::fprintf(stderr, "bare window drawn: %s\n", qPrintable(rendering));
    QString page = QStringLiteral("<!doctype html><title>bare</title>");
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
        page = QString::fromUtf8(file.readAll());
    }
    QWebEngineView view;
    view.resize(1400, 900);
    view.setHtml(page + QStringLiteral("<script>addEventListener('load', () => requestAnimationFrame(() => "
                                       "setTimeout(() => performance.mark('page-ready'))));</script>"),
                 QUrl(QStringLiteral("about:blank")));
    view.show();
    return app.exec();
}
