#pragma once
// A host for tests and benchmarks: keeps the progress state with the bar's clamping,
// counts drains, input blocks and wait cursors, records status texts and message
// boxes, and answers message boxes from a script.
#include "core/Host.h"

#include <deque>
#include <string>
#include <vector>

namespace core {

class RecordingHost : public Host {
public:
    struct Message {
        std::string text;
        MsgButtons buttons;
        MsgIcon icon;
        std::string caption;
    };

    void showProgress() override { ++showCount; progressVisible = true; }
    bool isProgressVisible() const override { return progressVisible; }
    void setProgressRange(int lower, int upper) override;
    int getProgressPos() const override { return pos; }
    void setProgressPos(int p) override;
    void setStatusText(const std::string& text) override { statusTexts.push_back(text); }
    void pumpEvents() override { ++pumps; }
    void disableMainWindow() override { ++disables; mainWindowEnabled = false; }
    void enableMainWindow() override { ++enables; mainWindowEnabled = true; }
    void beginWaitCursor() override { ++waitBegins; ++waitDepth; }
    void endWaitCursor() override { ++waitEnds; --waitDepth; }
    MsgAnswer messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& caption) override;

    // Answers given to the next message boxes, in order; when empty, the first button.
    std::deque<MsgAnswer> answers;

    std::vector<Message> messages;
    std::vector<std::string> statusTexts;
    bool progressVisible = false;
    bool mainWindowEnabled = true;
    int lower = 0, upper = 100, pos = 0;
    int showCount = 0, pumps = 0, disables = 0, enables = 0;
    int waitBegins = 0, waitEnds = 0, waitDepth = 0;
};

// Installs a host for the lifetime of this object and restores the previous one after.
class ScopedHost {
public:
    explicit ScopedHost(Host& h) : previous(&host()) { setHost(&h); }
    ~ScopedHost() { setHost(previous); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;
private:
    Host* previous;
};

} // namespace core
