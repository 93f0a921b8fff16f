#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineSettings>

#include "AppIdentity.h"
#include "AppPage.h"

namespace ankerpad {

MainWindow::MainWindow(QWebEngineProfile& profile)
    : m_view(new QWebEngineView(this)), m_page(new AppPage(&profile, m_view)) {
    setObjectName(identity::windowLabel);
    setWindowTitle(identity::windowTitle);
    setMinimumSize(identity::minimumWindowSize);
    resize(identity::initialWindowSize);

    m_view->setPage(m_page);
    // The notes' copy button writes the clipboard; the engine refuses that to pages unless
    // their settings allow it. Only this page gets the permission, not the whole profile.
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
    // The engine's own menu offers Back, Forward, Reload, Save page and View source: Reload would
    // run the whole start-up again. Text fields keep the three editing entries.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &MainWindow::showEditMenu);
    // Drops stay at the view's default. Qt routes the page's own HTML drag and drop through
    // the view's drop handling, so switching drops off would break dragging inside the page.
    // The host adds no handler of its own for files dropped from outside, and the engine does
    // not navigate to a dropped file: such drops are the page's to take or ignore.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

// The page must go before the profile it was made with; the view owns it, so drop it first.
MainWindow::~MainWindow() {
    delete m_view;
}

void MainWindow::showEditMenu(const QPoint& position) {
    const QWebEngineContextMenuRequest* request = m_view->lastContextMenuRequest();
    if (!request || !request->isContentEditable()) return;
    auto* menu = new QMenu(m_view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto action : {QWebEnginePage::Cut, QWebEnginePage::Copy, QWebEnginePage::Paste}) {
        menu->addAction(m_view->pageAction(action));
    }
    menu->popup(m_view->mapToGlobal(position));
}

void MainWindow::placeCentred() {
    resize(identity::initialWindowSize);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    // Closing only sends the window to the tray; the page and its state stay alive.
    event->ignore();
    hide();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) emit shownChanged(true);
}

void MainWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising hides the window on some desktops, as the system's own doing.
    if (!event->spontaneous()) emit shownChanged(false);
}

void showMainWindow() {
    QWidget* window = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->objectName() == identity::windowLabel) {
            window = candidate;
            break;
        }
    }
    if (!window) return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace ankerpad
