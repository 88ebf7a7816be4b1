#pragma once
// Collects the region a widget is asked to paint, for tests that check what a change
// repaints.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace testing_support {

class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* w) : widget(w) { widget->installEventFilter(this); }
    ~PaintedArea() override { widget->removeEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* widget;
};

} // namespace testing_support
