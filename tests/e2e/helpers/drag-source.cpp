// A window of another program to drag files from, as a file manager would: a press anywhere
// in it starts a drag that carries the paths given on the command line as file addresses
// (text/uri-list), offering copy, move and link. The tests press and move the pointer with
// xdotool, so the drag crosses to the program's window through the window system.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <iostream>

namespace {

class DragSource final : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : m_urls(std::move(urls)) {
        setWindowTitle(QStringLiteral("drag-source"));
        resize(160, 160);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(m_urls);
        drag->setMimeData(data);
        const Qt::DropAction action =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        // The test reads which effect the drop was answered with.
        std::cout << "dropped " << static_cast<int>(action) << std::endl;
    }

private:
    QList<QUrl> m_urls;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString& path : QApplication::arguments().mid(1)) urls.append(QUrl::fromLocalFile(path));
    DragSource window(urls);
    window.show();
    return QApplication::exec();
}
