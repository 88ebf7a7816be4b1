#pragma once
// Recording hosts for filter tests: one installed for a whole test with room for every
// progress step, and two that look at the picture or the bar when events are first drained.
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

namespace testing_support {

// A test whose filters run under a recording host with a progress range no filter fills.
class FilterHostTest : public ::testing::Test {
protected:
    void SetUp() override { host.setProgressRange(0, 100000); }
    core::RecordingHost host;
    core::ScopedHost scoped{host};
};

// Notes, at the first drain of events, whether the picture still had an overlay or a mask.
class FirstDrainHost : public core::RecordingHost {
public:
    const CQvImage* img = nullptr;
    bool seen = false;
    bool overAtFirstDrain = false, maskAtFirstDrain = false;
    void pumpEvents() override
    {
        if (!seen && img) {
            seen = true;
            overAtFirstDrain = img->overPixels != nullptr;
            maskAtFirstDrain = img->maskPixels != nullptr;
        }
        RecordingHost::pumpEvents();
    }
};

// Notes the bar's position at the first drain of events, one step into a long operation.
class FirstStepHost : public core::RecordingHost {
public:
    int posAtFirstDrain = -1;
    void pumpEvents() override
    {
        if (posAtFirstDrain < 0)
            posAtFirstDrain = pos;
        RecordingHost::pumpEvents();
    }
};

} // namespace testing_support
