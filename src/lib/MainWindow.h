#pragma once

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

namespace ankerpad {

// The one window: the web view with the page, living in the tray when closed.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWebEngineProfile& profile);
    ~MainWindow() override;

    QWebEnginePage& page() { return *m_page; }

    // From now on a close request really closes (the quit item is ending the program).
    void allowClose() { m_closeAllowed = true; }

    // Centred on its screen, at its initial size.
    void placeCentred();

signals:
    // The window was shown or hidden by the program (not minimised: that keeps the page on).
    void shownChanged(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showEditMenu(const QPoint& position);

    QWebEngineView* m_view;
    QWebEnginePage* m_page;
    bool m_closeAllowed = false;
};

// Un-minimises, shows and focuses the window labelled "main"; does nothing when there is none.
void showMainWindow();

}  // namespace ankerpad
