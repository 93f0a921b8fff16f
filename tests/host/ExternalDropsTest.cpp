#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "lib/ExternalDrops.h"

namespace ankerpad {
namespace {

// Stands in for the widget the engine draws into: it takes drops and accepts every drag that
// enters, and Qt delivers the drop to the widget that accepted the drag's entry.
class DropView final : public QWidget {
public:
    explicit DropView(QWidget* parent = nullptr) : QWidget(parent) { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
};

struct DropCase {
    const char* name;
    QList<QUrl> urls;
    bool otherWindow;
    QStringList want;
};

// A drop as the window system delivers it to the widget the engine draws into.
void deliverDrop(QWidget& target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}

TEST(ExternalDrops, RemembersTheLocalFilesOfADropFromAnotherProgramOnceOnly) {
    const DropCase cases[] = {
        {"local files in order",
         {QUrl::fromLocalFile(QStringLiteral("/home/ute/Plan.ods")),
          QUrl(QStringLiteral("https://x.example/")),
          QUrl::fromLocalFile(QStringLiteral("/srv/Mein Ordner"))},
         false,
         {QStringLiteral("/home/ute/Plan.ods"), QStringLiteral("/srv/Mein Ordner")}},
        {"only addresses", {QUrl(QStringLiteral("https://x.example/"))}, false, {}},
        {"a drop onto another window", {QUrl::fromLocalFile(QStringLiteral("/a"))}, true, {}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        DropView view(&window);
        DropView other;
        ExternalDrops drops(window);
        qApp->installEventFilter(&drops);
        deliverDrop(c.otherWindow ? other : view, c.urls);
        EXPECT_EQ(drops.take(), c.want);
        EXPECT_EQ(drops.take(), QStringList()) << "taken once";
        qApp->removeEventFilter(&drops);
    }
}

TEST(ExternalDrops, ANewDragForgetsADropThatWasNotTaken) {
    QWidget window;
    DropView view(&window);
    ExternalDrops drops(window);
    qApp->installEventFilter(&drops);
    deliverDrop(view, {QUrl::fromLocalFile(QStringLiteral("/alt"))});
    deliverDrop(view, {QUrl::fromLocalFile(QStringLiteral("/neu"))});
    EXPECT_EQ(drops.take(), QStringList{QStringLiteral("/neu")}) << "the later drop replaces the earlier one";
    deliverDrop(view, {QUrl::fromLocalFile(QStringLiteral("/alt"))});
    QMimeData data;
    data.setText(QStringLiteral("Hallo"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    EXPECT_EQ(drops.take(), QStringList());
    qApp->removeEventFilter(&drops);
}

}  // namespace
}  // namespace ankerpad
