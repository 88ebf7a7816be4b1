/*
 * Maps command ids to handlers. Handlers for a single id are kept in maps, and rebinding an id
 * replaces its handler. Ranges are kept in lists and added in registration order. Lookups try the
 * exact id first, then the ranges in order; the first range that contains the id wins. dispatch
 * copies the handler before calling it, while update calls its handler in place.
 */
#include "platform/CommandMap.h"

namespace platform {

void CommandMap::on(int id, Handler h) { handlers[id] = std::move(h); }

void CommandMap::onRange(int first, int last, RangeHandler h) { ranges.push_back({first, last, std::move(h)}); }

void CommandMap::onUpdate(int id, UpdateHandler h) { updates[id] = std::move(h); }

void CommandMap::onUpdateRange(int first, int last, UpdateHandler h)
{
    updateRanges.push_back({first, last, std::move(h)});
}

bool CommandMap::handles(int id) const
{
    if (handlers.count(id))
        return true;
    // Range bounds are inclusive: a range registered for 100 to 109 handles both 100 and 109.
    for (const Range& r : ranges)
        if (id >= r.first && id <= r.last)
            return true;
    return false;
}

bool CommandMap::dispatch(int id)
{
    // Copy the handler: it may rebind entries of this map while it runs.
    auto it = handlers.find(id);
    if (it != handlers.end()) {
        Handler h = it->second;
        h();
        return true;
    }
    for (const Range& r : ranges) {
        if (id >= r.first && id <= r.last) {
            // Copied because a handler that calls onRange may grow ranges and make r invalid.
            RangeHandler h = r.handler;
            h(id);
            return true;
        }
    }
    return false;
}

bool CommandMap::update(CommandUI& ui) const
{
    auto it = updates.find(ui.id);
    if (it != updates.end()) {
        it->second(ui);
        return true;
    }
    // The first matching update range wins, even if a later one overlaps it.
    for (const UpdateRange& r : updateRanges) {
        if (ui.id >= r.first && ui.id <= r.last) {
            r.handler(ui);
            return true;
        }
    }
    return false;
}

} // namespace platform
