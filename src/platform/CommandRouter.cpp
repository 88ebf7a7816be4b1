/*
 * Routes command ids through an ordered list of command maps and then an optional fallback map,
 * and keeps bound QActions in step with the maps' update handlers. query() asks each map's update
 * handler in turn, and execute() runs a command only when query() reports it enabled. After every
 * execute() and stateChanged(), refresh() re-applies query() to each bound action. When idle
 * refresh is on, it also does so after a mouse or key release. Bound actions are held through
 * QPointer, so destroyed ones are dropped on the next refresh.
 */
#include "platform/CommandRouter.h"

#include "platform/OutOfMemory.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <new>

namespace platform {

CommandRouter& CommandRouter::instance()
{
    // Allocated once and never deleted, so the returned reference stays valid until the process
    // ends.
    static CommandRouter* router = new CommandRouter;  // lives for the whole process
    return *router;
}

void CommandRouter::setTargets(std::vector<CommandMap*> m)
{
    maps = std::move(m);
    refresh();
}

void CommandRouter::removeTarget(const CommandMap* map)
{
    // Removes every occurrence of the map, not just the first.
    std::erase(maps, map);
    if (fallback == map)
        fallback = nullptr;
}

bool CommandRouter::handles(int id) const
{
    for (CommandMap* m : maps)
        if (m && m->handles(id))
            return true;
    return fallback && fallback->handles(id);
}

CommandUI CommandRouter::query(int id) const
{
    CommandUI ui;
    ui.id = id;
    // The first map whose update handler answers true decides the state; later maps are never
    // asked.
    for (CommandMap* m : maps)
        if (m && m->update(ui))
            return ui;
    if (fallback && fallback->update(ui))
        return ui;
    // With no update handler, a map that handles id 5 but has no handler for its state makes id 5
    // enabled.
    ui.enabled = handles(id);
    return ui;
}

bool CommandRouter::execute(int id)
{
    if (id == 0 || !query(id).enabled)
        return false;
    bool done = false;
    try {
        // Copy: a handler may replace the targets while it runs.
        const std::vector<CommandMap*> order = maps;
        for (CommandMap* m : order) {
            if (m && m->handles(id)) {
                // Only the first map that handles the id is dispatched to; if it returns false,
                // the fallback may still run the command.
                done = m->dispatch(id);
                break;
            }
        }
        if (!done && fallback && fallback->handles(id))
            done = fallback->dispatch(id);
    } catch (const std::bad_alloc&) {
        // Leaving a menu's or a key's slot would end the program: the command is given
        // up, and the handlers have put back what they had changed.
        done = true;
        // Reporting the command as done keeps callers from trying it elsewhere.
        WarnOutOfMemory();
    }
    refresh();
    return done;
}

void CommandRouter::apply(QAction* action, const CommandUI& ui)
{
    action->setEnabled(ui.enabled);
    // Only a checkSet state makes an action checkable; otherwise a checkable action is unchecked
    // but stays checkable.
    if (ui.checkSet) {
        action->setCheckable(true);
        action->setChecked(ui.check != 0);
    } else if (action->isCheckable()) {
        action->setChecked(false);
    }
}

void CommandRouter::bindAction(QAction* action, int id)
{
    if (!action)
        return;
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id](bool) { execute(id); });
    bound.push_back({action, id});
    apply(action, query(id));
}

void CommandRouter::bindMenu(QMenu* menu)
{
    if (!menu)
        return;
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshMenu(menu); });
}

void CommandRouter::refreshMenu(QMenu* menu)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || a->menu())
            continue;
        bool ok = false;
        int id = a->data().toInt(&ok);
        // Separators, submenu entries and actions without a non-zero integer in data() are left
        // untouched.
        if (ok && id != 0)
            apply(a, query(id));
    }
}

void CommandRouter::refresh()
{
    // Applying a state can emit signals whose handlers call refresh() again; the nested call
    // returns at once.
    if (refreshing)
        return;
    refreshing = true;
    bound.erase(std::remove_if(bound.begin(), bound.end(), [](const Bound& b) { return b.action.isNull(); }),
                bound.end());
    // The loop walks a copy because an update handler may bind more actions and reallocate the
    // bound list.
    const std::vector<Bound> snapshot = bound;
    for (const Bound& b : snapshot)
        if (b.action)
            apply(b.action, query(b.id));
    refreshing = false;
}

void CommandRouter::stateChanged() { refresh(); }

void CommandRouter::enableIdleRefresh(bool on)
{
    // Without an application object nothing changes, so a later call can still turn idle refresh
    // on.
    if (on == idleRefresh || !QCoreApplication::instance())
        return;
    idleRefresh = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    // idlePending merges gestures: several releases before the event loop runs cause one refresh.
    if ((t == QEvent::MouseButtonRelease || t == QEvent::KeyRelease) && !idlePending) {
        idlePending = true;
        QTimer::singleShot(0, this, [this] {
            idlePending = false;
            refresh();
        });
    }
    // The filter only observes and never consumes an event.
    return QObject::eventFilter(watched, event);
}

} // namespace platform
