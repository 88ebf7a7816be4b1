#pragma once
// The main window over a document of its own, without the application around it: the
// image libraries loaded, the command router aimed at the frame's views, the document and
// the frame, and scripted prompts.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// Lets the pending events run, as they would between two actions of a user.
inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class MainFrameFixture : public ::testing::Test {
protected:
    // The frame is shown at this size.
    MainFrameFixture(int width, int height) : frameWidth(width), frameHeight(height) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::Profile::setFileForTests(dir.filePath("profile.ini"));
        LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
        doc = std::make_unique<CVelmoraDoc>(dir.filePath("work"));
        frame = std::make_unique<CMainFrame>(*doc);
        platform::CommandRouter::instance().setTargets(
            {&frame->GetView()->commands, &frame->GetMosaicView()->commands, &doc->commands, &frame->commands});
        frame->resize(frameWidth, frameHeight);
        frame->show();
        settle();
    }
    void TearDown() override
    {
        platform::CommandRouter::instance().setTargets({});
        frame.reset();
        doc.reset();
        FreeIk5Libraries();
        platform::Profile::setFileForTests({});
    }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};

private:
    int frameWidth, frameHeight;
};

} // namespace testing_support
