/*
 * Builds the up-down control from two auto-repeating arrow buttons stacked inside its own
 * rectangle, and keeps the position in lastValid, clamped to [low, high]. Arrow clicks and the
 * Up/Down keys that the event filter catches in the buddy all go through stepBy. stepBy reads the
 * current number back from the buddy with pos() and writes the stepped number with setPos. pos()
 * is const but updates the mutable lastValid whenever the buddy's text parses as a base-10 integer
 * inside the range, so a number typed by hand becomes the base of the next step.
 */
#include "platform/UpDownControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace platform {

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent)
{
    // Neither the control nor its arrows accept focus, so clicking an arrow does not take the
    // keyboard focus away from the buddy.
    setFocusPolicy(Qt::NoFocus);
    up = new QToolButton(this);
    down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFocusPolicy(Qt::NoFocus);
        // With auto-repeat on, holding an arrow fires clicked again and again, and each firing
        // steps the position by one.
        b->setAutoRepeat(true);
    }
    connect(up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower arrow takes the odd pixel: a height of 15 gives the up arrow 7 and the down arrow
    // 8.
    const int half = height() / 2;
    up->setGeometry(0, 0, width(), half);
    down->setGeometry(0, half, width(), height() - half);
}

void UpDownControl::setBuddy(QLineEdit* buddy)
{
    // Removes the filter from the old buddy so that its arrow keys no longer step this control.
    if (buddyEdit)
        buddyEdit->removeEventFilter(this);
    buddyEdit = buddy;
    if (buddyEdit)
        buddyEdit->installEventFilter(this);
}

void UpDownControl::setRange(int lowEnd, int highEnd)
{
    low = std::min(lowEnd, highEnd);
    high = std::max(lowEnd, highEnd);
    // The ends are put in order, so setRange(10, 1) gives the range 1 to 10; the buddy's text is
    // not rewritten here, even when lastValid was clamped.
    lastValid = std::clamp(lastValid, low, high);
}

void UpDownControl::setPos(int position)
{
    lastValid = std::clamp(position, low, high);
    if (buddyEdit)
        buddyEdit->setText(QString::number(lastValid));
}

int UpDownControl::pos() const
{
    if (!buddyEdit)
        return lastValid;
    bool ok = false;
    // Spaces around the number are ignored; text such as "12a", or an empty edit, fails the parse
    // and leaves lastValid as it was.
    const int v = buddyEdit->text().trimmed().toInt(&ok, 10);
    if (ok && v >= low && v <= high)
        lastValid = v;
    return lastValid;
}

void UpDownControl::stepBy(int steps)
{
    // The sum is taken in long long so that a large step cannot overflow int before the clamp;
    // with high 100 and pos 99, stepBy(5) gives 104, which is clamped to 100.
    const long long next = static_cast<long long>(pos()) + steps;
    setPos(static_cast<int>(std::clamp<long long>(next, low, high)));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the current buddy are taken, and only while this control is enabled;
    // returning true consumes the arrow key so the edit never sees it.
    if (watched == buddyEdit && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
