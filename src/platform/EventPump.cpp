#include "platform/EventPump.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace platform {
namespace {
int g_depth = 0;
}

void pumpEvents()
{
    ++g_depth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --g_depth;
}

bool insidePump() { return g_depth > 0; }

void waitWithEvents(int ms, const std::function<bool()>& keepWaiting)
{
    if (ms <= 0 || !keepWaiting())
        return;
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // The timer's own event wakes the wait when the time is up; any other event (a click
    // on an abort button) wakes it to ask keepWaiting again.
    bool timeUp = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&timeUp] { timeUp = true; });
    timer.start(ms);
    ++g_depth;
    while (!timeUp && keepWaiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --g_depth;
}

} // namespace platform
