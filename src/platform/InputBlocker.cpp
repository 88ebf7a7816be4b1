/*
 * Swallows user input bound for the registered main window while a global flag is on, through one
 * application-wide event filter created on the first block (if an application exists) and left
 * installed. Each guard saves the flag it found and puts it back when destroyed, so nested guards
 * unwind in reverse order.
 */
#include "platform/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {
namespace {

QPointer<QWidget> g_main;
bool g_blocked = false;
InputBlocker* g_filter = nullptr;

bool isUserInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// The filter object: its previous stays false and its destructor leaves the flag alone.
InputBlocker::InputBlocker(int) {}

InputBlocker::InputBlocker() : previous(g_blocked) { setBlocked(true); }

InputBlocker::~InputBlocker()
{
    if (this != g_filter)
        setBlocked(previous);
}

void InputBlocker::setMainWindow(QWidget* window) { g_main = window; }

QWidget* InputBlocker::mainWindow() { return g_main; }

void InputBlocker::setBlocked(bool on)
{
    if (on && !g_filter && qApp) {
        g_filter = new InputBlocker(0);
        qApp->installEventFilter(g_filter);
    }
    g_blocked = on;
}

bool InputBlocker::isBlocked() { return g_blocked; }

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (!g_blocked || !g_main || !watched->isWidgetType())
        return false;
    const QEvent::Type t = event->type();
    const bool input = isUserInput(t);
    const bool shortcut = t == QEvent::ShortcutOverride || t == QEvent::Shortcut;
    // A spontaneous Close comes from the window system's close box; ignoring it keeps the window
    // open.
    const bool closeBox = t == QEvent::Close && event->spontaneous();
    if (!input && !shortcut && !closeBox)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    // Widgets of other top-level windows pass, so a dialog's abort button still answers.
    if (w->window() != g_main)
        return false;
    if (t == QEvent::ShortcutOverride)
        event->accept();  // the focus widget "takes" the key, so no shortcut fires
    else if (closeBox)
        event->ignore();
    return true;
}

} // namespace platform
