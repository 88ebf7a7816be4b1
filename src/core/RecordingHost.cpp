/*
 * Keeps the progress position clamped to the range, as the bar does, and records every message box
 * before answering it from the script.
 */
#include "core/RecordingHost.h"

namespace core {

void RecordingHost::setProgressRange(int lo, int hi)
{
    lower = lo;
    upper = hi;
    // Clamps the kept position into the new range again; for example, pos 150 becomes 100 when the
    // range narrows to 0..100.
    setProgressPos(pos);
}

void RecordingHost::setProgressPos(int p)
{
    pos = p < lower ? lower : (p > upper ? upper : p);
}

MsgAnswer RecordingHost::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                    const std::string& caption)
{
    messages.push_back({text, buttons, icon, caption});
    if (!answers.empty()) {
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no scripted answer left, a yes/no box gets Yes and any other box gets Ok.
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
}

} // namespace core
