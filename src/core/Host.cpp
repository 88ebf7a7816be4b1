#include "core/Host.h"

#include <climits>

namespace core {
namespace {

// Does nothing and answers every question with its first button.
class SilentHost final : public Host {
public:
    void showProgress() override { visible = true; }
    bool isProgressVisible() const override { return visible; }
    void setProgressRange(int lower, int upper) override { lo = lower; hi = upper; pos = pos < lo ? lo : (pos > hi ? hi : pos); }
    int getProgressPos() const override { return pos; }
    void setProgressPos(int p) override { pos = p < lo ? lo : (p > hi ? hi : p); }
    void setStatusText(const std::string&) override {}
    void pumpEvents() override {}
    void disableMainWindow() override {}
    void enableMainWindow() override {}
    void beginWaitCursor() override {}
    void endWaitCursor() override {}
    MsgAnswer messageBox(const std::string&, MsgButtons b, MsgIcon, const std::string&) override {
        return b == MsgButtons::YesNo || b == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
private:
    bool visible = false;
    int lo = 0, hi = 100, pos = 0;
};

SilentHost g_silent;
Host* g_host = &g_silent;

} // namespace

Host& host() { return *g_host; }
void setHost(Host* h) { g_host = h ? h : &g_silent; }

void beginRowStep(int k)
{
    Host& h = *g_host;
    // Formed in 64 bits: a band step far beyond the range must not overflow the position.
    const long long next = static_cast<long long>(h.getProgressPos()) + k;
    h.setProgressPos(next > INT_MAX ? INT_MAX : (next < INT_MIN ? INT_MIN : static_cast<int>(next)));
    h.pumpEvents();
    h.disableMainWindow();
    h.beginWaitCursor();
    if (!h.isProgressVisible())
        h.showProgress();
}

void endRowStep() { g_host->endWaitCursor(); }

} // namespace core
