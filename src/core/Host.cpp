/*
 * Supplies the process-wide host, which falls back to a silent one, plus a per-thread override for
 * worker threads and the shared per-row progress step. host() prefers the calling thread's
 * override, so a WorkerThreadHost keeps only its own thread away from the user interface.
 */
#include "core/Host.h"

namespace core {
namespace {

// Does nothing and answers every question with its first button.
class SilentHost final : public Host {
public:
    void showProgress() override { visible = true; }
    bool isProgressVisible() const override { return visible; }
    // Pulls the position back inside the new range, so position 150 under a range of 0 .. 100
    // becomes 100.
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
thread_local Host* t_host = nullptr;

} // namespace

Host& host() { return t_host ? *t_host : *g_host; }

// Keeps the thread's earlier override so that nested guards restore it in reverse order.
WorkerThreadHost::WorkerThreadHost() : previous(t_host), own(new SilentHost) { t_host = own; }

WorkerThreadHost::~WorkerThreadHost()
{
    t_host = previous;
    delete own;
}
void setHost(Host* h) { g_host = h ? h : &g_silent; }

void beginRowStep(int k)
{
    Host& h = host();
    h.setProgressPos(h.getProgressPos() + k);
    h.pumpEvents();
    h.disableMainWindow();
    h.beginWaitCursor();
    if (!h.isProgressVisible())
        h.showProgress();
}

void endRowStep() { host().endWaitCursor(); }

} // namespace core
