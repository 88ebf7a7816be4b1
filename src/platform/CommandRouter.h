#pragma once
// Routes command ids through the command maps in order view → document → frame →
// application, and keeps menu items and tool buttons in step with the update handlers:
// menus refresh when about to show; every bound action refreshes after each routed
// command and after stateChanged().
#include "platform/CommandMap.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;

namespace platform {

class CommandRouter : public QObject {
    Q_OBJECT
public:
    static CommandRouter& instance();

    // Command maps in routing order. Null entries are skipped.
    void setTargets(std::vector<CommandMap*> maps);
    const std::vector<CommandMap*>& targets() const { return maps; }
    // A last map consulted after the targets (no-op stand-ins for commands that
    // nothing handles yet); null removes it.
    void setFallback(CommandMap* map) { fallback = map; }
    // Withdraws a map that is about to go away (as a target or as the fallback); the
    // others keep their order. Refreshes nothing: its owner is being destroyed.
    void removeTarget(const CommandMap* map);

    // Routes id to the first map that handles it, as a menu would: a command whose
    // update handler disables it is not run. Refreshes the bound actions afterwards.
    // False when the command is disabled or nothing handles it. A handler that runs out of
    // memory (std::bad_alloc) ends there with the out-of-memory message; the program goes on.
    bool execute(int id);
    // The state of id: the first update handler found; without one, enabled exactly
    // when some map handles the id.
    CommandUI query(int id) const;
    // True when some map (or the fallback) has a command handler for id.
    bool handles(int id) const;

    // Gives the action its id (QAction::data), routes its trigger through execute()
    // and keeps its enabled and checked state refreshed.
    void bindAction(QAction* action, int id);
    // Refreshes the menu's actions each time it is about to show.
    void bindMenu(QMenu* menu);
    // Re-runs the update handlers for all bound actions.
    void refresh();
    // Same as refresh(); call after any state change the bars should show.
    void stateChanged();

    // Also refreshes the bound actions once events go quiet after each user gesture
    // (mouse button or key released), as an idle-time update would.
    void enableIdleRefresh(bool on = true);

    // Applies ui's state to one action.
    static void apply(QAction* action, const CommandUI& ui);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandRouter() = default;
    void refreshMenu(QMenu* menu);
    std::vector<CommandMap*> maps;
    CommandMap* fallback = nullptr;
    struct Bound {
        QPointer<QAction> action;
        int id;
    };
    std::vector<Bound> bound;
    bool refreshing = false;
    bool idleRefresh = false;
    bool idlePending = false;
};

} // namespace platform
