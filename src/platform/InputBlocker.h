#pragma once
// Blocks the user's input to the main window (mouse, keys, wheel, shortcuts, the close
// box) while long work runs, without disabling widgets: other top-level windows such as
// the processing dialog with its abort button keep working.
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

class InputBlocker : public QObject {
    Q_OBJECT
public:
    // Blocks input to the main window for the guard's lifetime (the previous state
    // comes back after).
    InputBlocker();
    ~InputBlocker() override;

    // The window whose input is blocked (the main frame registers itself).
    static void setMainWindow(QWidget* window);
    static QWidget* mainWindow();
    // Switches the block on or off (not counted: like enabling a window).
    static void setBlocked(bool on);
    static bool isBlocked();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InputBlocker(int);  // the filter object itself
    bool previous = false;
};

} // namespace platform
