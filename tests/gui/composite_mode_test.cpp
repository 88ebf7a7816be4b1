// Composite mode in the real main window: the composite-image dialog driven through its
// list, the blend on entry, the mode window's buttons, keys and mouse sent as events, and
// command 33078 with a fake screen.
#include "app/VelmoraView.h"
#include "commands/CaptureFrameDlg.h"
#include "commands/CaptureStartDlg.h"
#include "commands/CompositeImageDlg.h"
#include "commands/EditCommand.h"
#include "commands/ScreenGrabber.h"
#include "image/QvImage.h"
#include "platform/DialogTemplate.h"
#include "platform/InputBlocker.h"
#include "platform/ResourceString.h"
#include "support/CaptureFakes.h"
#include "support/DialogShots.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

#include <functional>

namespace {

// Copies the buffer so layers can be compared by value. A null buffer gives an empty array instead
// of a read through null.
QByteArray bytesOf(const uint8_t* buffer, size_t size)
{
    return buffer ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
}

using FakeScreen = testing_support::GreyScreen;

// The exact message expected when the chosen step is the step already shown.
const QString kSamePicture = QStringLiteral("合成画像が現在の画像と同一です。\n合成モードに入れません。");

class CompositeModeTest : public testing_support::MosaicAppFixture {
protected:
    CompositeModeTest() : MosaicAppFixture("kuorin-composite") {}

    // The fake screen counts grabs. The runner answers only composite-image dialogs, and only
    // while script is set, counting each answered one in dialogs. Any other dialog, or one
    // arriving with no script, is cancelled.
    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        edit::setScreenGrabber(&screen);
        edit::setDialogRunner([this](QDialog& d) {
            auto* dlg = dynamic_cast<CCompositeImageDlg*>(&d);
            if (!dlg || !script)
                return false;
            ++dialogs;
            return script(*dlg);
        });
    }
    void TearDown() override
    {
        edit::setDialogRunner({});
        edit::setScreenGrabber(nullptr);
        MosaicAppFixture::TearDown();
    }

    // A generated picture with `steps` history steps made by inverting it: step 0 is the
    // inverse, step 1 the picture again, and so on.
    CQvImage& withSteps(int steps, int w = 9, int h = 6)
    {
        // Each ID_COLOR_INVERT adds one history step. For example, withSteps(2) leaves step 0 as
        // the inverse and step 1 as the picture again, with historyCurrent at 1.
        delete doc->viewImage;
        doc->viewImage = testing_support::MakeGeneratedPicture(w, h);
        for (int i = 0; i < steps; ++i)
            EXPECT_TRUE(send(res::ID_COLOR_INVERT));
        EXPECT_EQ(doc->historyCurrent, steps - 1);
        return *doc->viewImage;
    }
    // Reads whether the dialog's control 1 is enabled; the tests treat that control as OK.
    static bool okEnabled(CCompositeImageDlg& d) { return d.item<QWidget>(1)->isEnabled(); }
    // Null when there is no mode window or it is of another type.
    CCaptureStartDlg* modeWindow() const { return dynamic_cast<CCaptureStartDlg*>(doc->modeWindow); }
    QByteArray pixels() const { return bytesOf(doc->viewImage->pixels, doc->viewImage->BufferSize()); }
    QString text(int id) const { return platform::LoadQString(id); }
    // Delivers a single key press synchronously, with no release.
    void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // Enters composite mode with history step `step`.
    void enter(int step)
    {
        // Selects the list row whose history-step role equals step, and answers OK only if
        // chosenStep followed the selection. A failed ASSERT here returns from enter alone, not
        // from the calling test.
        script = [step](CCompositeImageDlg& d) {
            for (int i = 0; i < d.list()->count(); ++i)
                if (d.list()->item(i)->data(edit::kHistoryStepRole).toInt() == step)
                    d.list()->setCurrentRow(i);
            return d.chosenStep == step;
        };
        ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
        ASSERT_EQ(doc->compositeMode, 1);
    }

    FakeScreen screen;
    std::function<bool(CCompositeImageDlg&)> script;
    int dialogs = 0;
};

} // namespace

TEST_F(CompositeModeTest, OkIsEnabledOnlyForAnotherStepOfTheSameSize)
{
    // With one step there is nothing else to choose.
    withSteps(1);
    // With a single step, the list holds one row and the shown step is 0. Selecting that row must
    // leave OK disabled.
    script = [](CCompositeImageDlg& d) {
        EXPECT_EQ(d.list()->count(), 1);
        EXPECT_EQ(d.initialStep, 0);
        EXPECT_FALSE(okEnabled(d));
        d.list()->setCurrentRow(0);
        EXPECT_FALSE(okEnabled(d));
        return false;
    };
    ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
    EXPECT_EQ(dialogs, 1);

    // Away and back to the shown step disables OK again.
    ASSERT_TRUE(send(res::ID_COLOR_INVERT));
    CQvImage& p = *doc->viewImage;
    const QByteArray before = pixels();
    // The extra invert makes two steps with step 1 current. Choosing row 0 enables OK and going
    // back to row 1 disables it. The cancel must then leave the pixels, the layers and the mode
    // window untouched, with no message shown.
    script = [](CCompositeImageDlg& d) {
        EXPECT_EQ(d.list()->currentRow(), 1);
        EXPECT_EQ(d.initialStep, 1);
        EXPECT_EQ(d.list()->item(0)->text(), QStringLiteral("反転"));
        d.list()->setCurrentRow(0);
        EXPECT_EQ(d.chosenStep, 0);
        EXPECT_TRUE(okEnabled(d));
        d.list()->setCurrentRow(1);
        EXPECT_EQ(d.chosenStep, 1);
        EXPECT_FALSE(okEnabled(d));
        return false;
    };
    ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
    EXPECT_EQ(doc->compositeMode, 0);
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(p.basePixels, nullptr);
    EXPECT_EQ(p.overPixels, nullptr);
    EXPECT_EQ(doc->modeWindow, nullptr);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(CompositeModeTest, AStepOfAnotherSizeOrUnreadableKeepsThePreviousChoice)
{
    struct Case {
        const char* name;
        std::function<void(const QString& stepFile)> spoil;
        int message;
    };
    // Each case spoils step 0's history file: it is overwritten with a 4 × 4 picture, or removed.
    // withSteps(3) gives steps 0 to 2. Selecting row 1 and then row 0 must leave row 1 and
    // chosenStep 1 in place. Exactly one message is shown, the one with the case's id. The prompts
    // are cleared for each case.
    const Case cases[] = {
        {"other size",
         [](const QString& f) {
             std::unique_ptr<CQvImage> small(testing_support::MakeGeneratedPicture(4, 4));
             small->WriteTempFile(QFile::encodeName(f).toStdString());
         },
         res::IDS_COMPOSITE_SIZE_DIFFERS},
        {"unreadable", [](const QString& f) { QFile::remove(f); }, res::IDS_FILE_OPEN_FAILED},
    };
    withSteps(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.calls.clear();
        c.spoil(doc->GetHistoryFilePath(0));
        script = [](CCompositeImageDlg& d) {
            d.list()->setCurrentRow(1);
            EXPECT_EQ(d.chosenStep, 1);
            d.list()->setCurrentRow(0);
            EXPECT_EQ(d.list()->currentRow(), 1);
            EXPECT_EQ(d.chosenStep, 1);
            EXPECT_TRUE(okEnabled(d));
            // The preview still draws the kept choice.
            d.RunPaintSequence();
            return false;
        };
        ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
        EXPECT_EQ(prompts.messages(), std::vector<QString>{text(c.message)});
        EXPECT_EQ(doc->compositeMode, 0);
    }
}

TEST_F(CompositeModeTest, TheShownStepCannotBeEntered)
{
    CQvImage& p = withSteps(2);
    const QByteArray before = pixels();
    // Forces chosenStep to the current step and answers OK, getting past the disabled OK. The
    // command must refuse with kSamePicture and create no layers.
    script = [this](CCompositeImageDlg& d) {
        d.chosenStep = doc->historyCurrent;
        return true;
    };
    ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{kSamePicture});
    EXPECT_EQ(doc->compositeMode, 0);
    EXPECT_EQ(doc->modeWindow, nullptr);
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(p.basePixels, nullptr);
    EXPECT_EQ(p.maskPixels, nullptr);
}

TEST_F(CompositeModeTest, EntryBlendsAndCancelRestoresThePictureAndFreesTheLayers)
{
    CQvImage& p = withSteps(2);
    const QByteArray current = pixels();
    // Set to a non-zero tool so the check after Escape shows that ending the mode resets it to 0.
    frame->drawingTool = 3;
    enter(0);

    // The blend: (snapshot × 127 + current × 128) / 255 on every byte of every row.
    ASSERT_NE(p.basePixels, nullptr);
    const size_t stride = p.Stride();
    for (int r = 0; r < p.height; ++r)
        for (int i = 0; i < p.width * 3; ++i) {
            const size_t o = size_t(r) * stride + size_t(i);
            const unsigned snap = 255u - uint8_t(current[qsizetype(o)]);   // step 0 is the inverse
            const unsigned cur = uint8_t(current[qsizetype(o)]);
            ASSERT_EQ(p.basePixels[o], snap);
            ASSERT_EQ(p.overPixels[o], cur);
            ASSERT_EQ(p.maskPixels[o], 128);
            ASSERT_EQ(p.pixels[o], (snap * 127 + cur * 128) / 255) << r << " " << i;
        }
    EXPECT_EQ(frame->GetView()->displayMode, 4);
    // Entry adds no history step: two steps remain, with one list row for each.
    EXPECT_EQ(doc->historyNewest, 1);
    EXPECT_EQ(doc->historyCurrent, 1);
    EXPECT_EQ(frame->GetListCount(), 2);
    EXPECT_FALSE(platform::InputBlocker::isBlocked());

    // While on: editing, undo, redo, save-as and entry disabled, the mask commands enabled.
    for (int id : {res::ID_COLOR_INVERT, res::ID_EDIT_UNDO, res::ID_EDIT_REDO, res::ID_FILE_SAVE_IMAGE_AS,
                   res::ID_COMPOSITE_MODE})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(res::ID_MASK_INVERT));
    CCaptureStartDlg* window = modeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->parentWidget(), frame);
    // A grab would drop the layers: the test shot is disabled.
    EXPECT_FALSE(window->item<QWidget>(res::IDC_CAPTURE_START_TEST_SHOT)->isEnabled());
    // Clicking the disabled button must not reach the screen, so grabs stays at 0.
    window->item<QAbstractButton>(res::IDC_CAPTURE_START_TEST_SHOT)->click();
    EXPECT_EQ(screen.grabs, 0);

    // Escape cancels the mode. It restores the current pixels, frees the base, overlay and mask,
    // resets the drawing tool to 0 and re-enables editing.
    key(window, Qt::Key_Escape);
    EXPECT_EQ(pixels(), current);
    EXPECT_EQ(p.basePixels, nullptr);
    EXPECT_EQ(p.overPixels, nullptr);
    EXPECT_EQ(p.maskPixels, nullptr);
    EXPECT_EQ(doc->compositeMode, 0);
    EXPECT_EQ(frame->drawingTool, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(enabled(res::ID_COLOR_INVERT));
}

TEST_F(CompositeModeTest, OkKeepsTheCompositionAndEndsTheMode)
{
    CQvImage& p = withSteps(2);
    frame->drawingTool = 2;
    enter(0);
    const QByteArray blend = pixels();
    CCaptureStartDlg* window = modeWindow();
    ASSERT_NE(window, nullptr);
    window->setGeometry(40, 30, 250, 200);
    // Changed so that the check after Return shows OK setting the display mode back to 4.
    frame->GetView()->displayMode = 3;

    key(window, Qt::Key_Return);
    EXPECT_EQ(pixels(), blend);
    EXPECT_EQ(p.basePixels, nullptr);
    EXPECT_EQ(p.overPixels, nullptr);
    EXPECT_EQ(p.maskPixels, nullptr);
    EXPECT_EQ(doc->compositeMode, 0);
    EXPECT_EQ(frame->drawingTool, 0);
    EXPECT_EQ(frame->GetView()->displayMode, 4);
    // Corners become left, top, right and bottom. If the frameless window's frame adds nothing,
    // setGeometry(40, 30, 250, 200) gives {40, 30, 290, 230}.
    const QRect g = window->frameGeometry();
    EXPECT_EQ(frame->GetView()->captureRect, (core::Rect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(doc->historyNewest, 1);
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));   // undo runs again
    EXPECT_EQ(doc->historyCurrent, 0);
    ASSERT_TRUE(send(res::ID_EDIT_REDO));
    for (int id : {res::ID_COLOR_INVERT, res::ID_EDIT_UNDO, res::ID_FILE_SAVE_IMAGE_AS, res::ID_COMPOSITE_MODE})
        EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(CompositeModeTest, TheHiddenButtonsAndACloseEndTheModeAsEnterAndEscapeDo)
{
    CQvImage& p = withSteps(2);
    const QByteArray current = pixels();
    // Button 2 and the close act as Escape does, and button 1 acts as Return. Each case enters
    // again from step 0, which also shows that entry works after every way of ending.
    struct Case {
        int button;   // 0: the window manager's close
        bool keeps;
    };
    for (Case c : {Case{2, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.button);
        enter(0);
        const QByteArray blend = pixels();
        if (c.button)
            modeWindow()->item<QAbstractButton>(c.button)->click();
        else
            modeWindow()->close();
        EXPECT_EQ(doc->compositeMode, 0);
        EXPECT_EQ(pixels(), c.keeps ? blend : current);
        EXPECT_EQ(p.basePixels, nullptr);
        EXPECT_FALSE(modeWindow()->isVisible());
        for (int id : {res::ID_COLOR_INVERT, res::ID_EDIT_UNDO, res::ID_FILE_SAVE_IMAGE_AS})
            EXPECT_TRUE(enabled(id)) << id;
    }
}

TEST_F(CompositeModeTest, CaptureNeitherStartsNorGrabsOverTheLayers)
{
    CVelmoraView* view = frame->GetView();
    // This is a static shared by every view, and it is set back to 1000 at the end.
    CVelmoraView::captureGrabDelayMs = 0;
    view->captureIntervalMs = 3600000;   // ticks come only from the test
    ASSERT_TRUE(send(res::ID_CAPTURE_RANGE));
    QDialog* area = view->captureFrame->window();
    ASSERT_NE(area, nullptr);
    auto areaButton = [&](int id) { return qobject_cast<QAbstractButton*>(platform::DialogTemplate::find(area, id)); };
    // The range is set and a folder chosen first, so the capture commands would be enabled if the
    // mode did not disable them.
    areaButton(res::IDC_CAPTURE_SET_RANGE)->click();
    QApplication::processEvents();
    ASSERT_EQ(view->rangeSet, 1);
    doc->captureFolder = dir.path();
    doc->captureFolderChosen = 1;
    CQvImage& p = withSteps(2);
    const int capture[] = {res::ID_CAPTURE_START, res::ID_CAPTURE_RANGE, res::ID_CAPTURE_TEST_START};
    const int areaButtons[] = {res::IDC_CAPTURE_TEST_SHOT, res::IDC_CAPTURE_SET_RANGE};

    // Mode 1 enters and mode 0 leaves with Escape. The capture commands and area buttons must be
    // enabled exactly when the mode is off.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        if (mode)
            enter(0);
        else
            key(modeWindow(), Qt::Key_Escape);
        for (int id : capture)
            EXPECT_EQ(enabled(id), mode == 0) << id;
        for (int id : areaButtons)
            EXPECT_EQ(areaButton(id)->isEnabled(), mode == 0) << id;
    }

    // A run and the test loop that were on before the mode take nothing during it.
    ASSERT_TRUE(send(res::ID_CAPTURE_START));
    // Capture is started before entering the mode. During it, a tick and a test pass must grab
    // nothing, count nothing and write no test file. The timer must stay active, and the blend and
    // base must stay in place.
    enter(0);
    screen.grabs = 0;
    const QByteArray blend = pixels();
    view->OnCaptureTick();
    doc->TestCapturePass();
    EXPECT_EQ(screen.grabs, 0);
    EXPECT_EQ(view->captureCount, 0);
    EXPECT_TRUE(view->captureTimer.isActive());
    EXPECT_FALSE(QFile::exists(doc->workFolder + QStringLiteral("/test000001.jpg")));
    EXPECT_EQ(pixels(), blend);
    EXPECT_NE(p.basePixels, nullptr);
    key(modeWindow(), Qt::Key_Escape);
    send(res::ID_CAPTURE_STOP);
    CVelmoraView::captureGrabDelayMs = 1000;
}

TEST_F(CompositeModeTest, EachEntryAndEach33078ReplacesTheOldWindowObject)
{
    withSteps(2);
    enter(0);
    // QPointer becomes null once its object is deleted. After Escape the first window object still
    // exists, hidden, and the next entry deletes it.
    QPointer<QWidget> first = doc->modeWindow;
    key(doc->modeWindow, Qt::Key_Escape);
    EXPECT_FALSE(first.isNull()) << "the object outlives its window";
    enter(0);
    EXPECT_TRUE(first.isNull());
    QPointer<QWidget> second = doc->modeWindow;
    ASSERT_FALSE(second.isNull());

    // In composite mode 33078 only replaces the window.
    ASSERT_TRUE(send(res::ID_COMPOSITE_DUMMY));
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(screen.grabs, 0);
    EXPECT_EQ(doc->compositeMode, 1);
    ASSERT_NE(modeWindow(), nullptr);
    EXPECT_FALSE(modeWindow()->item<QWidget>(res::IDC_CAPTURE_START_TEST_SHOT)->isEnabled());
    key(modeWindow(), Qt::Key_Escape);
    EXPECT_EQ(doc->compositeMode, 0);
}

TEST_F(CompositeModeTest, Command33078OpensTheWindowAndGrabsItsRectangle)
{
    withSteps(1);
    // Outside the mode, 33078 grabs this rectangle. {10, 20, 50, 45} gives a 40 × 25 picture (50 −
    // 10 by 45 − 20), and the mode stays off.
    frame->GetView()->captureRect = core::Rect{10, 20, 50, 45};
    ASSERT_TRUE(send(res::ID_COMPOSITE_DUMMY));
    QPointer<QWidget> first = doc->modeWindow;
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(screen.grabs, 1);
    EXPECT_EQ(doc->viewImage->width, 40);
    EXPECT_EQ(doc->viewImage->height, 25);
    EXPECT_EQ(doc->compositeMode, 0);

    // An open window is replaced by a new one.
    ASSERT_TRUE(send(res::ID_COMPOSITE_DUMMY));
    EXPECT_TRUE(first.isNull());
    CCaptureStartDlg* window = modeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(screen.grabs, 2);

    // A release on the body stores the window's frame; the test shot grabs it.
    testing_support::saveShot(*window, QStringLiteral("165_CCaptureStartDlg"));
    // The geometry is set after the shot, so the stored rectangle comes from the moved window.
    window->setGeometry(120, 80, 260, 210);

    const QRect g = window->frameGeometry();
    const QPointF inside(5, 5);
    // A left-button release at (5, 5) inside the window stores its frame geometry as captureRect.
    // Outside the mode the test shot is enabled, grabs exactly that rectangle and leaves the
    // window open.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, window->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
    const core::Rect stored{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
    EXPECT_EQ(frame->GetView()->captureRect, stored);
    ASSERT_TRUE(window->item<QWidget>(res::IDC_CAPTURE_START_TEST_SHOT)->isEnabled());
    window->item<QAbstractButton>(res::IDC_CAPTURE_START_TEST_SHOT)->click();
    EXPECT_EQ(screen.grabs, 3);
    EXPECT_EQ(screen.last, stored);
    EXPECT_TRUE(window->isVisible());
    // "コマドリスタート" does nothing.
    window->item<QAbstractButton>(res::IDC_CAPTURE_START)->click();
    EXPECT_EQ(screen.grabs, 3);

    // Outside composite mode OK and Cancel only close the window.
    key(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(doc->compositeMode, 0);
}

TEST_F(CompositeModeTest, APictureOfLayersOnlySurvivesTheDialogAndEntersFromItsBase)
{
    withSteps(2, 13, 7);
    // Fills a new 13 × 7 picture through the fill dialog, which leaves a picture with a base and
    // no pixels. Composite dialogs still go to script.
    edit::setDialogRunner([this](QDialog& d) {
        if (auto* fill = dynamic_cast<CFillDlg*>(&d)) {
            fill->color = 0x00102030;
            fill->width = 13;
            fill->height = 7;
            return true;
        }
        auto* dlg = dynamic_cast<CCompositeImageDlg*>(&d);
        return dlg && script && script(*dlg);
    });
    ASSERT_TRUE(send(res::ID_FILE_NEW_IMAGE));
    CQvImage* p = doc->viewImage;
    const QByteArray base = bytesOf(p->basePixels, p->BufferSize());
    script = [](CCompositeImageDlg& d) {
        d.list()->setCurrentRow(0);
        d.RunPaintSequence();
        return false;
    };
    ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
    // After a cancelled dialog, the same picture keeps its base unchanged and still has no pixels.
    ASSERT_EQ(doc->viewImage, p);
    EXPECT_EQ(bytesOf(p->basePixels, p->BufferSize()), base);
    EXPECT_EQ(p->pixels, nullptr);

    // Entered, the overlay is the base as the view showed it.
    enter(0);
    EXPECT_EQ(bytesOf(p->overPixels, p->BufferSize()), base);
    key(modeWindow(), Qt::Key_Escape);
    EXPECT_EQ(bytesOf(p->pixels, p->BufferSize()), base);
}

TEST_F(CompositeModeTest, TheDialogListsOnlyTheHistorysSteps)
{
    withSteps(2);
    // These two rows are added to the frame's list outside the history. The frame then shows four
    // rows while the dialog must list only the two steps. Each row carries the same label and its
    // index as the step role, with row 1, the current step, selected.
    frame->InsertListItem(QStringLiteral("tile_a.jpg"), 0);
    frame->InsertListItem(QStringLiteral("tile_b.jpg"), -1);
    ASSERT_EQ(frame->GetListCount(), 4);
    script = [](CCompositeImageDlg& d) {
        EXPECT_EQ(d.list()->count(), 2);
        for (int i = 0; i < d.list()->count(); ++i) {
            EXPECT_EQ(d.list()->item(i)->text(), QStringLiteral("反転"));
            EXPECT_EQ(d.list()->item(i)->data(edit::kHistoryStepRole).toInt(), i);
        }
        EXPECT_EQ(d.list()->currentRow(), 1);
        return false;
    };
    ASSERT_TRUE(send(res::ID_COMPOSITE_MODE));
    EXPECT_EQ(dialogs, 1);
}
