#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "lib/KeyRepeatGuard.h"

namespace ankerpad {
namespace {

// A press (and, for Space, which a button answers on release, its release) as the key's
// holder sends it.
void press(QWidget* target, Qt::Key key, bool repeat, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(target, &up);
}

struct RepeatCase {
    const char* name;
    Qt::Key key;
    bool repeat;
    bool answered;
};

TEST(KeyRepeatGuard, KeyRepeatsAnswerNoDialogAndAFreshPressStillDoes) {
    const RepeatCase cases[] = {
        {"held Return", Qt::Key_Return, true, false},
        {"held Enter of the number pad", Qt::Key_Enter, true, false},
        {"held Space", Qt::Key_Space, true, false},
        {"fresh Return", Qt::Key_Return, false, true},
        {"fresh Space", Qt::Key_Space, false, true},
    };
    KeyRepeatGuard guard;
    qApp->installEventFilter(&guard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ankerpad"), QStringLiteral("❌ Fehler"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.show();
        QWidget* focus = box.button(QMessageBox::Ok);
        for (int i = 0; i < 5; ++i)
            press(focus, c.key, c.repeat, c.key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        EXPECT_EQ(box.isVisible(), !c.answered);
        EXPECT_EQ(box.clickedButton() == box.button(QMessageBox::Ok), c.answered);
    }
    qApp->removeEventFilter(&guard);
}

TEST(KeyRepeatGuard, AHeldKeyStillTypesOutsideDialogs) {
    KeyRepeatGuard guard;
    qApp->installEventFilter(&guard);
    QLineEdit field;
    field.show();
    for (int i = 0; i < 3; ++i) press(&field, Qt::Key_Space, i > 0, QStringLiteral(" "));
    EXPECT_EQ(field.text(), QStringLiteral("   "));
    qApp->removeEventFilter(&guard);
}

// Sends one key event with the time the window system gave it.
void sendAt(QWidget* target, QEvent::Type type, Qt::Key key, quint64 at) {
    QKeyEvent event(type, key, Qt::NoModifier);
    event.setTimestamp(at);
    QApplication::sendEvent(target, &event);
}

// Keeps whether each press it got was marked as a repeat.
class PressLog final : public QWidget {
public:
    std::vector<bool> repeats;

protected:
    void keyPressEvent(QKeyEvent* event) override { repeats.push_back(event->isAutoRepeat()); }
};

// X11 sends a repeat as a release and a press at the same moment; Qt marks the press only when
// it sees both at once.
TEST(KeyRepeatGuard, APressRightAfterTheReleaseOfItsKeyIsARepeatThoughUnmarked) {
    KeyRepeatGuard guard;
    qApp->installEventFilter(&guard);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ankerpad"), QStringLiteral("❌ Fehler"),
                    QMessageBox::Ok);
    box.show();
    QWidget* ok = box.button(QMessageBox::Ok);
    sendAt(ok, QEvent::KeyRelease, Qt::Key_Return, 1000);
    sendAt(ok, QEvent::KeyPress, Qt::Key_Return, 1001);
    EXPECT_TRUE(box.isVisible()) << "a repeat answered the box";
    sendAt(ok, QEvent::KeyRelease, Qt::Key_Return, 1040);
    sendAt(ok, QEvent::KeyPress, Qt::Key_Return, 1300);
    EXPECT_FALSE(box.isVisible()) << "a fresh press did not answer the box";

    PressLog page;
    page.show();
    sendAt(&page, QEvent::KeyPress, Qt::Key_Return, 2000);
    sendAt(&page, QEvent::KeyRelease, Qt::Key_Return, 2030);
    sendAt(&page, QEvent::KeyPress, Qt::Key_Return, 2030);
    sendAt(&page, QEvent::KeyRelease, Qt::Key_Return, 2500);
    sendAt(&page, QEvent::KeyPress, Qt::Key_Return, 2900);
    EXPECT_EQ(page.repeats, (std::vector<bool>{false, true, false}));
    qApp->removeEventFilter(&guard);
}

}  // namespace
}  // namespace ankerpad
