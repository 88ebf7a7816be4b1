#include "core/SaveOptions.h"

namespace core {
namespace {

// Answers OK with the values the dialogs show when they open.
class DefaultSaveOptions final : public SaveOptions {
public:
    bool askJpeg(int& quality, int& progressive) override
    {
        quality = 75;
        progressive = 0;
        return true;
    }
    bool askPng(int& interlace) override
    {
        interlace = 0;
        return true;
    }
    bool askTiff(int& compressionChoice) override
    {
        compressionChoice = -1;
        return true;
    }
};

DefaultSaveOptions g_default;
SaveOptions* g_options = &g_default;

} // namespace

SaveOptions& saveOptions() { return *g_options; }
void setSaveOptions(SaveOptions* o) { g_options = o ? o : &g_default; }

} // namespace core
