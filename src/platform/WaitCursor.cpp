/*
 * Wraps the application's override-cursor stack. WaitCursor pushes a wait cursor and pops one on
 * destruction. CursorLift pops every override cursor, keeping copies, and pushes them back in
 * reverse, which restores the original order.
 */
#include "platform/WaitCursor.h"

#include <QGuiApplication>

namespace platform {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

// Replaces the top cursor instead of pushing a new one, so the destructor's single pop still
// balances.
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
    for (auto cursor = lifted.rbegin(); cursor != lifted.rend(); ++cursor)
        QGuiApplication::setOverrideCursor(*cursor);
}

} // namespace platform
