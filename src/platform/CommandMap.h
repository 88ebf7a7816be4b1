#pragma once
// Command handlers and their update handlers, keyed by command id.
// Each window-like object (view, document, frame, application) owns one map;
// CommandRouter walks them in routing order.
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// State an update handler gives a menu item or tool button.
struct CommandUI {
    int id = 0;
    bool enabled = true;
    int check = 0;              // 0 unchecked, 1 checked, 2 indeterminate
    bool checkSet = false;      // an update handler called SetCheck
    void Enable(bool on = true) { enabled = on; }
    void SetCheck(int c = 1) { check = c; checkSet = true; }
};

class CommandMap {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandUI&)>;

    void on(int id, Handler h);
    void onRange(int first, int last, RangeHandler h);
    void onUpdate(int id, UpdateHandler h);
    void onUpdateRange(int first, int last, UpdateHandler h);

    // True when this map has a command handler for id.
    bool handles(int id) const;
    // Runs the command handler for id; false when there is none.
    bool dispatch(int id);
    // Runs the update handler for ui.id; false when there is none.
    bool update(CommandUI& ui) const;

private:
    struct Range {
        int first, last;
        RangeHandler handler;
    };
    struct UpdateRange {
        int first, last;
        UpdateHandler handler;
    };
    std::map<int, Handler> handlers;
    std::vector<Range> ranges;
    std::map<int, UpdateHandler> updates;
    std::vector<UpdateRange> updateRanges;
};

} // namespace platform
