#pragma once
// An up-down control: two arrows bound to a buddy edit that holds the number.
//
// The arrows step the position by one within the range (no wrap) and write it into the
// buddy as plain decimal text. The up and down arrow keys in the buddy do the same. The
// position is read from the buddy's text when that is a whole number in the range;
// otherwise the last valid position stands, so a user typing junk never moves it.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    // The edit that shows the position (null for none).
    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddyEdit; }

    // The range; the last valid position is kept inside it.
    void setRange(int low, int high);
    int minimum() const { return low; }
    int maximum() const { return high; }

    // Sets the position (kept inside the range) and writes it into the buddy.
    void setPos(int position);
    // The buddy's number when it is a whole number in the range, else the last valid one.
    int pos() const;

    // Moves the position by `steps` (up is positive), stopping at the ends of the range.
    void stepBy(int steps);

    QToolButton* upArrow() const { return up; }
    QToolButton* downArrow() const { return down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* buddyEdit = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    int low = 0;
    int high = 100;
    mutable int lastValid = 0;
};

} // namespace platform
