// The outline command in the real main window: sent through the router, its dialog
// answered by a script, the result recorded as one history step.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "edge/Outline.h"
#include "edge/OutlineDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>

#include <cstring>

namespace {

// The string is handed to the edit-command fixture unchanged.
class OutlineCommandTest : public testing_support::EditCommandFixture {
protected:
    OutlineCommandTest() : EditCommandFixture("kuorin-outline") {}

    void SetUp() override
    {
        EditCommandFixture::SetUp();
        // The runner stands in for running the dialog modally. It counts every run and returns
        // false for any dialog that is not the outline dialog. For the outline dialog it loads the
        // opening values and reads them back from the controls, then overrides the direction with
        // the test's own choice. Returning answerOk decides between OK and Cancel.
        edit::setDialogRunner([this](QDialog& d) {
            ++dialogRuns;
            auto* outline = dynamic_cast<COutlineDlg*>(&d);
            if (!outline)
                return false;
            // As OK would: the opening state read back, then the script's choices.
            outline->Initialize();
            outline->UpdateData(true);
            outline->direction = direction;
            return answerOk;
        });
    }

    // The command's result for the shown picture, worked out directly (away from the
    // main window's bar and input).
    QByteArray expectedOutline(int direction, int s, int t) const
    {
        // The expected bytes come from the outline routine applied to a copy through the fixture's
        // helper, so the main window's progress bar and input blocking play no part in them.
        return expected([&](CQvImage& copy) { edge::DrawOutline(copy, direction, s, t); });
    }
    // The default of -99 tells a missing counter apart from a stored 0.
    int counter() const { return platform::Profile::getInt(QStringLiteral("counter"), QStringLiteral("temp_file"), -99); }

    // The runner copies this into the dialog on every run; one test raises it to 8 before the last
    // command.
    int direction = 0;
};

} // namespace

TEST_F(OutlineCommandTest, DisabledWithoutAPictureAndInCompositeMode)
{
    // With no picture loaded the router refuses the command. After a picture is loaded, composite
    // mode also makes it refuse. The dialog never runs, and the history stays empty at -1.
    EXPECT_FALSE(send(res::ID_OUTLINE_DRAW));
    openPicture(16, 12);
    doc->compositeMode = 1;
    EXPECT_FALSE(send(res::ID_OUTLINE_DRAW));
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(doc->historyNewest, -1);
}

TEST_F(OutlineCommandTest, OkRecordsTheOutlinedPictureAsOneStep)
{
    openPicture(64, 48);
    // The display mode is set to a value the command must change, so the check for 4 afterwards
    // shows the command set it.
    frame->GetView()->displayMode = 1;
    // The values are direction 0 together with the sensitivity of 3 and strength of 2 that the
    // dialog opens with.
    const QByteArray expected = expectedOutline(0, 3, 2);

    ASSERT_TRUE(send(res::ID_OUTLINE_DRAW));

    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(pixels(), expected);
    EXPECT_EQ(snapshot(0), expected);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("輪郭を描く")});
    EXPECT_TRUE(frame->IsListItemSelected(0));
    EXPECT_EQ(frame->statusText()->text(), QStringLiteral("輪郭を描く"));
    // The bar's range is twice the picture height: 96 for this 48-row picture.
    EXPECT_EQ(frame->progressBar()->maximum(), 2 * 48);
    EXPECT_EQ(frame->GetView()->displayMode, 4);
    EXPECT_EQ(counter(), 0);
    // No base layer is left behind on the picture once the command is done.
    EXPECT_EQ(doc->viewImage->basePixels, nullptr);
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(OutlineCommandTest, AfterTwoUndosTheOutlineTakesThePlaceOfTheDroppedSteps)
{
    openPicture(32, 24);
    // Five commands fill history steps 0 to 4. Two undos then move the current step back to 2.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(send(res::ID_OUTLINE_DRAW));
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    ASSERT_EQ(doc->historyNewest, 4);
    ASSERT_EQ(doc->historyCurrent, 2);
    direction = 8;
    const QByteArray expected = expectedOutline(8, 3, 2);

    // The new step takes index 3. Step 4 is dropped, its file is deleted and the list shrinks to
    // four rows, so newest and current both become 3.
    ASSERT_TRUE(send(res::ID_OUTLINE_DRAW));

    EXPECT_EQ(doc->historyNewest, 3);
    EXPECT_EQ(doc->historyCurrent, 3);
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(rows().size(), 4);
    EXPECT_TRUE(frame->IsListItemSelected(3));
    EXPECT_EQ(snapshot(3), expected);
    EXPECT_FALSE(QFile::exists(doc->GetHistoryFilePath(4)));
}

TEST_F(OutlineCommandTest, CancelLeavesEverythingAsItWas)
{
    openPicture(32, 24);
    ASSERT_TRUE(send(res::ID_OUTLINE_DRAW));
    // The status text is set to a marker so the check afterwards can show that a cancelled command
    // left it alone.
    frame->statusText()->setText(QStringLiteral("前"));
    const QByteArray before = pixels();
    const int barBefore = frame->progressBar()->value();
    // The runner now answers Cancel; the router's result for the cancelled command is not checked.
    answerOk = false;

    send(res::ID_OUTLINE_DRAW);

    EXPECT_EQ(dialogRuns, 2);
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(doc->historyNewest, 0);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("輪郭を描く")});
    EXPECT_EQ(frame->statusText()->text(), QStringLiteral("前"));
    EXPECT_EQ(frame->progressBar()->value(), barBefore);
    EXPECT_EQ(counter(), 0);
    EXPECT_FALSE(QFile::exists(doc->GetHistoryFilePath(1)));
}

TEST_F(OutlineCommandTest, ASnapshotThatCannotBeWrittenIsReportedAndTheHistoryStaysConsistent)
{
    openPicture(32, 24);
    ASSERT_TRUE(send(res::ID_OUTLINE_DRAW));
    const QByteArray before = pixels();
    // A folder where the snapshot goes: this fails for root too.
    const QString pending = doc->workFolder + QStringLiteral("/kvq_step_pending.tmp");
    // Creating a folder inside it leaves a non-empty directory at the path where the snapshot file
    // would be written.
    ASSERT_TRUE(QDir().mkpath(pending + QStringLiteral("/inside")));
    const size_t messagesBefore = prompts.messages().size();

    send(res::ID_OUTLINE_DRAW);

    // At least one message is shown to the user about the failed write.
    EXPECT_GT(prompts.messages().size(), messagesBefore);
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(doc->historyNewest, 0);
    EXPECT_EQ(doc->historyCurrent, 0);
    EXPECT_EQ(rows().size(), 1);
    EXPECT_TRUE(QFile::exists(doc->GetHistoryFilePath(0)));
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Once the folder is gone the same command succeeds and adds step 1, which shows the failed
    // attempt left the history usable.
    QDir(pending).removeRecursively();
    ASSERT_TRUE(send(res::ID_OUTLINE_DRAW));
    EXPECT_EQ(doc->historyNewest, 1);
    EXPECT_EQ(rows().size(), 2);
}
