// One web view on a one-line page, nothing else. The page sets the mark
// "page-ready" once the first frame after its load is drawn, so that the
// start-up benchmark reads it through the debugging port exactly as it reads
// Ankerpad's own mark, which is set the same way.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWebEngineView view;
    view.resize(1400, 900);
    view.setHtml(QStringLiteral("<!doctype html><title>bare</title>"
                                "<script>addEventListener('load', () => requestAnimationFrame(() => "
                                "setTimeout(() => performance.mark('page-ready'))));</script>"),
                 QUrl(QStringLiteral("about:blank")));
    view.show();
    return app.exec();
}
