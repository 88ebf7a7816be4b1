// Every row of the editing command table run in the real main window, the way the menu
// reaches it: sent by id through the router, its dialog answered with the dialog's own
// start values, its colour with the stored one, its file and folder questions cancelled.
// Three runs: on a 64 × 48 picture, with no picture, and on a 1 × 1 picture.
#include "app/VelmoraView.h"
#include "commands/CaptureFrameDlg.h"
#include "commands/EditCommand.h"
#include "commands/ScreenGrabber.h"
#include "dialogs/PreviewDialog.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QGuiApplication>

#include <memory>
#include <string>

namespace {

// Colours are answered with the colour the dialog opens on (the stored one), or cancelled.
class SweepPrompts : public platform::ScriptedPrompts {
public:
    bool cancelColors = false;
    std::optional<QColor> showColorDialog(const QColor& initial) override
    {
        ScriptedPrompts::showColorDialog(initial);   // records the call
        if (cancelColors)
            return std::nullopt;
        return initial;
    }
};

// A screen that always shows the same 64 × 48 picture, whatever the rectangle.
class SweepScreen : public edit::ScreenGrabber {
public:
    std::unique_ptr<CQvImage> grab(const core::Rect&) override
    {
        return std::unique_ptr<CQvImage>(testing_support::MakeGeneratedPicture(64, 48));
    }
};

enum class Sweep { Picture, NoPicture, OnePixel };

class CommandSweepTest : public testing_support::MosaicAppFixture {
protected:
    CommandSweepTest() : MosaicAppFixture("kuorin-sweep") {}

    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        replaced.emplace(sweepPrompts);
        edit::setScreenGrabber(&screen);
        edit::setDialogRunner([this](QDialog& d) {
            ++dialogRuns;
            if (answerCancel)
                return false;
            // As OK would: the opening state read back. A preview dialog's start values are
            // the command's values; the capture settings keep OK disabled until a folder
            // is chosen, so Cancel is the only answer another dialog can give here.
            if (auto* preview = dynamic_cast<dialogs::PreviewDialog*>(&d)) {
                preview->Initialize();
                return preview->UpdateData(true);
            }
            return false;
        });
    }
    void TearDown() override
    {
        edit::setDialogRunner({});
        edit::setScreenGrabber(nullptr);
        replaced.reset();
        MosaicAppFixture::TearDown();
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Ends what a row may leave going (the test capture loop, the capture-area window)
    // and gives the next row a fresh picture.
    void resetBetweenRows(Sweep run)
    {
        doc->OnTestCaptureStop();
        settle();
        if (CVelmoraView* view = frame->GetView(); view && view->captureRangeShown) {
            view->OnCaptureFrameClosed();
            view->captureFrame->window()->hide();
        }
        doc->compositeMode = 0;
        delete doc->viewImage;
        doc->viewImage = nullptr;
        if (run == Sweep::Picture)
            doc->viewImage = testing_support::MakeGeneratedPicture(64, 48);
        else if (run == Sweep::OnePixel)
            doc->viewImage = testing_support::MakeGeneratedPicture(1, 1);
        sweepPrompts.calls.clear();
        dialogRuns = 0;
    }

    static std::string name(const edit::EditCommand& row)
    {
        return std::to_string(row.id) + " " + (row.menuText ? row.menuText : row.label ? row.label : "(no text)");
    }

    // The picture's size and buffers agree with each other.
    static void expectConsistent(const CQvImage* picture, const std::string& where)
    {
        if (!picture)
            return;
        EXPECT_GT(picture->width, 0) << where;
        EXPECT_GT(picture->height, 0) << where;
        // A new or opened picture may live in its base alone until a command gives it pixels.
        EXPECT_TRUE(picture->HasPixels() || picture->HasBase()) << where;
        EXPECT_FALSE(picture->pixels && !picture->HasPixels()) << where << ": pixels of another size";
        EXPECT_EQ(picture->BufferSize(), picture->Stride() * size_t(picture->height)) << where;
        EXPECT_GE(picture->Stride(), size_t(picture->width) * 3) << where;
        EXPECT_EQ(picture->Stride() % 4, 0u) << where;
        EXPECT_FALSE(picture->basePixels && !picture->HasBase()) << where << ": a base of another size";
    }

    void expectCalm(const std::string& where)
    {
        EXPECT_FALSE(platform::InputBlocker::isBlocked()) << where << ": input left blocked";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << where << ": wait cursor left";
        EXPECT_FALSE(doc->editStepRunning) << where;
    }

    std::vector<QString> messages() const { return sweepPrompts.messages(); }

    void sweep(Sweep run)
    {
        for (const edit::EditCommand& row : edit::EditCommandTable()) {
            SCOPED_TRACE(name(row));
            const std::string where = name(row);
            resetBetweenRows(run);
            const bool own = edit::has(row.variant, edit::Variant::OwnHandler);
            const bool legacy = edit::has(row.variant, edit::Variant::LegacyMasked);
            // The generated picture keeps the base it was made on (black), so the older
            // masked commands, which need one, run too.
            const int newestBefore = doc->historyNewest;
            const CQvImage* pictureBefore = doc->viewImage;

            send(row.id);
            settle();

            expectCalm(where);
            expectConsistent(doc->viewImage, where);
            if (doc->viewImage && !legacy && !own) {
                EXPECT_EQ(doc->viewImage->basePixels, nullptr) << where << ": base left after the step";
            }

            if (run == Sweep::NoPicture) {
                if (own && row.effect.withoutPicture)
                    continue;
                EXPECT_EQ(doc->viewImage, nullptr) << where;
                EXPECT_EQ(doc->historyNewest, newestBefore) << where;
                EXPECT_EQ(dialogRuns, 0) << where;
                EXPECT_TRUE(sweepPrompts.calls.empty()) << where;
                continue;
            }
            if (run == Sweep::OnePixel)
                continue;

            const bool addsStep = own ? row.effect.addsStep : true;
            EXPECT_EQ(doc->historyNewest, newestBefore + (addsStep ? 1 : 0)) << where;
            if (!own) {
                EXPECT_EQ(doc->viewImage, pictureBefore) << where;
            }
            const char* expected = own ? row.effect.message : nullptr;
            if (expected) {
                ASSERT_EQ(messages().size(), 1u) << where;
                EXPECT_EQ(messages()[0], QString::fromUtf8(expected)) << where;
            } else {
                EXPECT_TRUE(messages().empty()) << where << ": " << (messages().empty() ? "" : messages()[0].toStdString());
            }
        }
    }

    SweepPrompts sweepPrompts;
    std::optional<platform::ScopedPrompts> replaced;
    SweepScreen screen;
    int dialogRuns = 0;
    bool answerCancel = false;
};

} // namespace

TEST_F(CommandSweepTest, EveryCommandRunsOnAPicture)
{
    sweep(Sweep::Picture);
}

TEST_F(CommandSweepTest, WithoutAPictureOnlyThePictureFreeCommandsDoAnything)
{
    // Their questions are cancelled: no file is chosen, no colour, no dialog's OK.
    answerCancel = true;
    sweepPrompts.cancelColors = true;
    sweep(Sweep::NoPicture);
}

TEST_F(CommandSweepTest, EveryCommandSurvivesAOnePixelPicture)
{
    sweep(Sweep::OnePixel);
}
