#include "platform/WaitCursor.h"

#include <QGuiApplication>

#include <ranges>

namespace platform {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

void WaitCursor::restore() { QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor)); }

CursorLift::CursorLift()
{
    if (!qGuiApp)
        return;
    while (const QCursor* top = QGuiApplication::overrideCursor()) {
        lifted.push_back(*top);
        QGuiApplication::restoreOverrideCursor();
    }
}

CursorLift::~CursorLift()
{
    for (const QCursor& cursor : std::views::reverse(lifted))
        QGuiApplication::setOverrideCursor(cursor);
}

} // namespace platform
