// The commands with handlers of their own keep the picture while their dialogs and file
// questions are up: from inside each answer the capture tick, a test-loop pass, the
// capture-area window's delayed grabs and every key, button and close of the mode window
// are fired, and the command still finishes on the picture (and layers) it started with.
#include "app/VelmoraView.h"
#include "commands/CaptureFrameDlg.h"
#include "commands/CaptureStartDlg.h"
#include "commands/CaptureTick.h"
#include "commands/CompositeImageDlg.h"
#include "commands/CustomFileDialog.h"
#include "commands/EditCommand.h"
#include "commands/OpenMaskDlg.h"
#include "commands/ScreenGrabber.h"
#include "dialogs/tone/AddNoiseDlg.h"
#include "image/QvImage.h"
#include "support/BmpBytes.h"
#include "support/CaptureFakes.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>

#include <functional>

namespace {

QByteArray bytesOf(const uint8_t* buffer, size_t size)
{
    // A null layer becomes an empty array, so a missing layer never equals a file's non-empty
    // rows.
    return buffer ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
}

using FakeScreen = testing_support::GreyScreen;
using testing_support::ManualClock;

// File questions answered from the queues after `during` has run.
class InterruptedPrompts : public platform::ScriptedPrompts {
public:
    // The hook runs before every file question is answered, so the interruptions happen while the
    // command waits.
    std::function<void()> during;

protected:
    QString showOpenDialog(platform::FileKind kind, const QString& caption, const QString& startFolder,
                           const QString& filter) override
    {
        if (during)
            during();
        return ScriptedPrompts::showOpenDialog(kind, caption, startFolder, filter);
    }
    QString showSaveDialog(platform::FileKind kind, const QString& caption, const QString& startFolder,
                           const QString& proposed, const QString& filter, const QString& defaultSuffix,
                           bool confirmOverwrite) override
    {
        if (during)
            during();
        return ScriptedPrompts::showSaveDialog(kind, caption, startFolder, proposed, filter, defaultSuffix,
                                               confirmOverwrite);
    }
};

class PictureInUseTest : public testing_support::MosaicAppFixture {
protected:
    PictureInUseTest() : MosaicAppFixture("kuorin-in-use") {}

    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        view = frame->GetView();
        // The fake screen counts grabs, and the manual clock drives the capture tick. A delay of 0
        // lets the delayed grabs run inside processEvents.
        edit::setScreenGrabber(&screen);
        view->SetCaptureTickClock(&clock);
        CVelmoraView::captureGrabDelayMs = 0;
        edit::setDialogRunner([this](QDialog& d) { return answer(d); });
        asked.during = [this] { interrupt(); };
    }
    void TearDown() override
    {
        // Each setting is put back to its default: an empty runner, no grabber, no clock and a
        // delay of 1000.
        edit::setDialogRunner({});
        edit::setScreenGrabber(nullptr);
        if (view)
            view->SetCaptureTickClock(nullptr);
        CVelmoraView::captureGrabDelayMs = 1000;
        MosaicAppFixture::TearDown();
    }

    bool answer(QDialog& d)
    {
        // The interruptions are fired before each dialog is answered, so they happen while the
        // command waits.
        interrupt();
        if (auto* files = dynamic_cast<CCustomFileDialog*>(&d)) {
            files->selectFile(maskFile);
            return true;
        }
        if (auto* how = dynamic_cast<COpenMaskDlg*>(&d)) {
            how->item<QAbstractButton>(res::IDC_OPEN_MASK_DARKER)->click();
            how->accept();
            return true;
        }
        if (auto* steps = dynamic_cast<CCompositeImageDlg*>(&d)) {
            for (int i = 0; i < steps->list()->count(); ++i)
                if (steps->list()->item(i)->data(edit::kHistoryStepRole).toInt() == 0)
                    steps->list()->setCurrentRow(i);
            // The row whose step role is 0 is chosen, and the dialog counts as accepted only if
            // that made step 0 the chosen step.
            return steps->chosenStep == 0;
        }
        // The noise dialog is accepted; any other dialog is refused.
        return dynamic_cast<CAddNoiseDlg*>(&d) != nullptr;
    }

    // Everything that could take the picture away while a command waits for an answer.
    void interrupt()
    {
        ++interruptions;
        // The clock moves on by 1000 before each tick, so every call finds more time gone by.
        clock.now += 1000;
        view->OnCaptureTick();
        doc->TestCapturePass();
        view->OnCaptureTestShot();
        // Events are processed after the test shot and after setting the range, so the zero-delay
        // grabs are given the chance to run.
        QApplication::processEvents();
        view->OnCaptureSetRange();
        QApplication::processEvents();
        auto* window = dynamic_cast<CCaptureStartDlg*>(doc->modeWindow);
        if (!window)
            return;
        // The guarded pointer shows whether the window was deleted. The closing assertion requires
        // it to survive both keys, the three buttons and the close.
        const QPointer<CCaptureStartDlg> alive(window);
        for (int k : {Qt::Key_Return, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(window, &press);
        }
        // These are the buttons with ids 1 and 2 and the test-shot button, clicked in that order.
        for (int id : {1, 2, res::IDC_CAPTURE_START_TEST_SHOT})
            window->item<QAbstractButton>(id)->click();
        window->close();
        ASSERT_FALSE(alive.isNull());
    }

    QString writeBmp(const char* name, const std::function<uint8_t(int, int)>& value)
    {
        testing_support::BmpBytes bmp;
        bmp.width = kW;
        bmp.height = kH;
        for (int r = 0; r < kH; ++r)
            for (int i = 0; i < kW * 3; ++i)
                bmp.pixelData.push_back(value(r, i));
        const QString path = dir.filePath(QString::fromUtf8(name));
        bmp.write(QFile::encodeName(path).toStdString());
        return path;
    }
    static QByteArray fileRows(const QString& path)
    {
        QFile f(path);
        // The 54 header bytes are skipped, leaving the pixel rows; an unreadable file gives an
        // empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll().mid(54) : QByteArray();
    }
    QByteArray layer(uint8_t* CQvImage::*which) const
    {
        // The member pointer picks which layer buffer of the current picture is read.
        return bytesOf(doc->viewImage->*which, doc->viewImage->BufferSize());
    }

    // Rows of 4 pixels need no padding, so buffers and BMP rows compare byte for byte.
    static constexpr int kW = 4, kH = 3;
    InterruptedPrompts asked;
    // Declared after asked, so it is built after the prompts it installs and destroyed before
    // them.
    platform::ScopedPrompts scopedAsked{asked};
    CVelmoraView* view = nullptr;
    FakeScreen screen;
    ManualClock clock;
    QString maskFile;
    int interruptions = 0;
};

} // namespace

TEST_F(PictureInUseTest, OwnHandlersFinishOnThePictureTheyStartedWith)
{
    // The capture-area window is out, and a capture run is on.
    ASSERT_TRUE(send(res::ID_CAPTURE_RANGE));
    ASSERT_NE(view->captureFrame->window(), nullptr);
    view->rangeSet = 1;
    view->captureRangeShown = 0;
    view->captureRect = core::Rect{0, 0, 40, 25};
    doc->captureFolder = dir.path();
    doc->captureFolderChosen = 1;
    ASSERT_TRUE(send(res::ID_CAPTURE_START));

    // Every mask value is (r·31 + i·7) mod 120, at most 119, which is below the mask level of 128.
    // That is why the darker-of choice yields the file's own values.
    maskFile = writeBmp("mask.bmp", [](int r, int i) { return uint8_t((r * 31 + i * 7) % 120); });
    // The overlay values stay between 200 - 18 - 11 = 171 and 200.
    const QString overFile = writeBmp("over.bmp", [](int r, int i) { return uint8_t(200 - r * 9 - i); });
    const QString saved = dir.filePath(QStringLiteral("saved.bmp"));

    struct Row {
        int id;
        bool composite;   // run in composite mode, on a picture of three layers
        std::function<void()> prepare;
        std::function<void()> done;
    };
    const std::vector<Row> rows = {
        {res::ID_FILE_SAVE_IMAGE_AS, false, [&] { asked.saveAnswers = {saved}; },
         [&] { EXPECT_EQ(fileRows(saved), layer(&CQvImage::pixels)); }},
        {res::ID_MASK_LOAD, true, [&] { asked.openAnswers = {maskFile}; },
         [&] { EXPECT_EQ(layer(&CQvImage::maskPixels), fileRows(maskFile)); }},
        {res::ID_OVERLAY_LOAD, true, [&] { asked.openAnswers = {overFile}; },
         [&] { EXPECT_EQ(layer(&CQvImage::overPixels), fileRows(overFile)); }},
        // The darker of one half and values below it: the file's values.
        {res::ID_MASK_OPEN, true, [] {}, [&] { EXPECT_EQ(layer(&CQvImage::maskPixels), fileRows(maskFile)); }},
        {res::ID_MASK_SAVE, true, [&] { asked.saveAnswers = {saved}; },
         [&] { EXPECT_EQ(fileRows(saved), layer(&CQvImage::maskPixels)); }},
        {res::ID_COMPOSITE_MODE, false,
         [&] {
             // Two inversions leave the pixels as they were but record history steps, so the
             // composite dialog has a step 0 to choose.
             ASSERT_TRUE(send(res::ID_COLOR_INVERT));
             ASSERT_TRUE(send(res::ID_COLOR_INVERT));
         },
         [&] {
             EXPECT_EQ(doc->compositeMode, 1);
             EXPECT_NE(doc->viewImage->basePixels, nullptr);
         }},
        {res::ID_TEST_NOISE, true, [] {}, [] {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        QFile::remove(saved);
        // The mode window first (outside composite mode 33078 grabs), then the picture.
        doc->compositeMode = 1;
        ASSERT_TRUE(send(res::ID_COMPOSITE_DUMMY));
        // Each row starts on a fresh generated picture of kW × kH.
        delete doc->viewImage;
        doc->viewImage = testing_support::MakeGeneratedPicture(kW, kH);
        CQvImage& picture = *doc->viewImage;
        if (row.composite) {
            // In composite rows the picture gets a base, an overlay copied from it and a mask at
            // 128, and is then composed, which gives the three layers the checks expect.
            picture.CommitToBase();
            picture.CopyBaseToOver();
            picture.SetMaskLevel(128);
            picture.Compose();
        }
        doc->compositeMode = row.composite ? 1 : 0;
        // The history is emptied, so each command starts with no steps.
        doc->historyNewest = doc->historyCurrent = -1;
        // The mode window's opening values are loaded again for each row.
        dynamic_cast<CCaptureStartDlg&>(*doc->modeWindow).OnInitDialog();
        row.prepare();
        // The grab, interruption and frame counts are reset, so the checks below cover this
        // command only.
        screen.grabs = 0;
        interruptions = 0;
        const int frames = view->captureCount;

        ASSERT_TRUE(send(row.id));

        EXPECT_GT(interruptions, 0);
        // The interruptions fired, yet no grab happened and no frame was added while the command
        // was running; capture is still on.
        EXPECT_EQ(screen.grabs, 0);
        EXPECT_EQ(view->captureCount, frames);
        EXPECT_TRUE(view->captureActive);
        ASSERT_NE(doc->viewImage, nullptr);
        EXPECT_EQ(doc->viewImage->width, kW);
        EXPECT_EQ(doc->viewImage->height, kH);
        if (row.composite) {
            EXPECT_EQ(doc->compositeMode, 1);
            EXPECT_NE(doc->viewImage->basePixels, nullptr);
            EXPECT_NE(doc->viewImage->overPixels, nullptr);
            EXPECT_NE(doc->viewImage->maskPixels, nullptr);
            EXPECT_TRUE(doc->modeWindow->isVisible());
        }
        row.done();

        // Once the command is over, the mode window's close ends composite mode.
        if (doc->compositeMode) {
            doc->modeWindow->close();
            EXPECT_EQ(doc->compositeMode, 0);
        }
    }
    // Capture is stopped at the end; the router's result is not checked.
    send(res::ID_CAPTURE_STOP);
}
