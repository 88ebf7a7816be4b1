#pragma once
// The mode window (template 165): a small frameless tool window that stays on top while
// composite mode is on, and that command 33078 opens to place over a part of the screen.
// Its body drags the window, its sizing grip sizes it; releasing the mouse over it and
// its OK store its frame in the main view's capture rectangle. "試し撮り" grabs that
// rectangle while the window is hidden; "コマドリスタート" does nothing. Enter is OK,
// Escape is Cancel: both close the window, and while composite mode is on OK keeps the
// composition and Cancel puts back the picture as it was on entry; a close request is
// Cancel. While an editing command runs, the window's keys, buttons and close do nothing.
#include "platform/DialogTemplate.h"

#include <QPoint>
#include <QWidget>

class QSizeGrip;

class CCaptureStartDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDD = 165;

    // Keeps the parent (the main window); creates no window yet.
    explicit CCaptureStartDlg(QWidget* parent);
    ~CCaptureStartDlg() override;

    // Builds the window from template 165 with the kept parent and shows it.
    bool Create();
    // Topmost, without moving or sizing; the test shot only outside composite mode.
    void OnInitDialog();
    void OnOK();
    void OnCancel();
    // "試し撮り": hide, grab the capture rectangle, show again.
    void OnTestShot();

    template <class T>
    T* item(int id) const { return dialogTemplate.item<T>(id); }

    QWidget* parentWindow;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StoreCaptureRect();

    platform::DialogTemplate dialogTemplate;
    QSizeGrip* grip = nullptr;
    bool movingByHand = false;
    QPoint grabOffset;
};
