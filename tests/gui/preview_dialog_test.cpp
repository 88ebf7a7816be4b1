// The preview frame with a test-only dialog whose routine inverts the region and counts
// its calls: the region at open, drags and their clamps, repaint rules, the preview
// checkbox, the enable routine, the wait cursor, the click-moved and effect-free
// variants, the colour choice, refused values on OK and dialogs without a picture.
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewDialog.h"
#include "dialogs/PreviewGeometry.h"
#include "platform/DataExchange.h"
#include "platform/Profile.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace res;
using dialogs::PreviewKind;
using testing_support::PreviewDialogDriver;

namespace {

constexpr int kValueEdit = 1057;   // a writable edit exchanged with limits 1..50
// The swatch pane that the base class paints from SwatchColor; its black frame is why the colour
// test reads black at the corner pixel and the chosen colour only at the centre.
constexpr int kSwatch = 1048;

// Builds the dialog definition once, as a function-local static, and hands the same object to
// every TestDialog. Each entry gives id, kind, caption, position, size and style flags, and the
// preview base class finds its panes, sliders, edits, radios, checkbox and progress bar by these
// ids. The second slider carries cs::Hidden, which HiddenSliderLeavesItsEditEmpty relies on.
const DialogDef& testTemplate()
{
    using K = ControlKind;
    // Style shared by both slider-value edits, so they show the slider's number without being
    // typed into.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight;
    static const DialogDef def{
        9001, "テスト", 330, 200,
        {
            {1, K::DefPushButton, "OK", 210, 180, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 273, 180, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 120, 100, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 187, 7, 100, 60, cs::Black},
            {IDC_SLIDER1, K::Slider, nullptr, 190, 80, 100, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 295, 80, 22, 14, VALUE},
            {IDC_SLIDER2, K::Slider, nullptr, 190, 100, 100, 14, cs::Hidden},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 295, 100, 22, 14, VALUE},
            {IDC_RADIO_FIRST, K::RadioButton, "A", 190, 120, 40, 10, cs::Group},
            {IDC_RADIO_FIRST + 1, K::RadioButton, "B", 240, 120, 40, 10, 0},
            {IDC_PREVIEW_CHECK, K::CheckBox, "プレビュー", 7, 120, 46, 10, 0},
            {IDC_PROGRESS, K::Progress, nullptr, 54, 120, 58, 7, 0},
            {kValueEdit, K::Edit, nullptr, 190, 140, 30, 14, 0},
            {kSwatch, K::Pane, nullptr, 240, 140, 30, 14, cs::Black},
        },
    };
    // Returning a reference is sound only because def is static and lives for the whole run.
    return def;
}

// What the routine saw at one call.
struct Call {
    // The size handed to RunPreview: the pane size in a region preview, or 30 × 20 when the
    // picture is smaller than the pane.
    int w = 0, h = 0;
    // True only when an application override cursor is set and its shape is Qt::WaitCursor at the
    // moment of the call.
    bool waitCursor = false;
    bool radioB = false;
    // Sampled inside the run so a test can prove the recompute saw the slider's new value rather
    // than the old one.
    int slider1 = 0;
    // Keyed by each id in TestDialog::watched; EnableRoutineAndWaitCursorFollowTheVariant expects
    // every entry false when the variant disables controls during the run.
    std::map<int, bool> enabled;
};

// Concrete preview dialog whose RunPreview records a Call and writes the inverse of the source, so
// a pane equal to the inverted region proves the routine ran and a pane equal to the raw region
// proves it did not.
class TestDialog : public dialogs::PreviewDialog {
public:
    // The variant is copied first and sliderEdits set afterwards, so whatever the test passes,
    // slider 1 pairs with edit 1 and slider 2 with edit 2; assigning in the other order would lose
    // the pairing.
    explicit TestDialog(const dialogs::PreviewVariant& v) : dialogs::PreviewDialog(testTemplate())
    {
        variant = v;
        variant.sliderEdits = {{IDC_SLIDER1, IDC_VALUE_EDIT1}, {IDC_SLIDER2, IDC_VALUE_EDIT2}};
    }

    // The base initialisation runs first, then the slider gets range 0..20 and value 5; the
    // opening test expects edit 1 to read "5", and the key table assumes this range.
    bool OnInitDialog() override
    {
        dialogs::PreviewDialog::OnInitDialog();
        item<QSlider>(IDC_SLIDER1)->setRange(0, 20);
        item<QSlider>(IDC_SLIDER1)->setValue(5);
        return true;
    }

    // One entry per RunPreview call, in call order; tests count entries before and after an action
    // to see whether it computed.
    std::vector<Call> calls;
    // Exchanged with kValueEdit, so the edit reads "10" at open and holds the accepted number
    // after OK.
    int value = 10;
    // Read by SwatchColor at paint time, so a test must set it before running repaints to see it
    // in the swatch.
    QColor swatch = Qt::white;
    // Ids sampled into Call::enabled on every run; 1 and 2 are the OK and Cancel buttons of the
    // template.
    std::vector<int> watched{2, 1, IDC_PREVIEW_CHECK, IDC_SLIDER1, IDC_SLIDER2, IDC_PREVIEW_PANE, IDC_NAVIGATOR_PANE,
                             IDC_PROGRESS};

protected:
    // The text is read before the range check; on OK a value outside 1..50 is refused and the
    // dialog stays open, as RefusedValueOnOkKeepsTheDialogOpen shows.
    void DoDataExchange(platform::DataExchange& dx) override
    {
        dx.text(kValueEdit, value);
        dx.minMaxInt(value, 1, 50);
    }
    // Records what the run saw, then writes 255 minus each of the first three bytes of every pixel
    // in the w × h area; no other byte of target is written.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override
    {
        Call c;
        c.w = w;
        c.h = h;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // overrideCursor yields null when no override is set, so the null check keeps the
        // no-cursor case false instead of dereferencing.
        c.waitCursor = cursor && cursor->shape() == Qt::WaitCursor;
        c.radioB = item<QRadioButton>(IDC_RADIO_FIRST + 1)->isChecked();
        c.slider1 = item<QSlider>(IDC_SLIDER1)->value();
        // Reads each control's enabled state through the template's widget lookup while the run is
        // in progress.
        for (int id : watched)
            c.enabled[id] = dialogTemplate.widget(id)->isEnabled();
        calls.push_back(c);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    target.pixel(x, y)[k] = uint8_t(255 - source.pixel(x, y)[k]);
        // Progress is null when the variant does not feed the bar; when it is given, range 0..h
        // and position h leave the bar full, which CheckboxGatesTheRoutineAndTheBarFollowsIt
        // checks.
        if (progress) {
            progress->setRange(0, h);
            progress->setPos(h);
        }
    }
    // Ignores the id, so every swatch of the dialog gets the same colour.
    QColor SwatchColor(int) const override { return swatch; }
};

// Works on a copy and inverts every byte of it, giving the expected pane contents without touching
// the caller's buffer.
preview::Buffer inverted(preview::Buffer b)
{
    for (uint8_t& v : b.bytes)
        v = uint8_t(255 - v);
    return b;
}

class PreviewFrameTest : public ::testing::Test {
protected:
    // A 400 × 300 picture, larger than the pane both ways.
    PreviewDialogDriver driver{400, 300};

    // Replaces any earlier dialog (destroying it) before the driver opens the new one; the default
    // variant is a plain region preview.
    TestDialog& open(const dialogs::PreviewVariant& v = {})
    {
        dlg = std::make_unique<TestDialog>(v);
        driver.open(*dlg);
        return *dlg;
    }
    // The navigator's rectangle in the coordinates pressAt and releaseAt use, whereas press, drag
    // and release take points relative to its top-left corner.
    QRect nav() const { return dlg->NavigatorRect(); }
    int paneW() const { return dlg->pane(IDC_PREVIEW_PANE)->width(); }
    int paneH() const { return dlg->pane(IDC_PREVIEW_PANE)->height(); }
    // The pane shows the routine's result over the region.
    void expectPreviewed() const
    {
        const preview::Buffer region = driver.regionBuffer();
        // The pane is read back at the region's own size, so only the previewed area is compared.
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), inverted(region));
    }
    void expectUnprocessed() const
    {
        const preview::Buffer region = driver.regionBuffer();
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), region);
    }

    // Held by pointer so a test can reset and reopen the dialog with another variant inside one
    // test.
    std::unique_ptr<TestDialog> dlg;
};

} // namespace

TEST_F(PreviewFrameTest, OpensWithTheFrameAtTheNavigatorsLowerLeftCorner)
{
    open();
    EXPECT_EQ(dlg->cropX, 0);
    EXPECT_EQ(dlg->cropY, 0);
    ASSERT_EQ(dlg->calls.size(), 1u);
    EXPECT_EQ(dlg->calls[0].w, paneW());
    EXPECT_EQ(dlg->calls[0].h, paneH());
    expectPreviewed();
    EXPECT_EQ(dlg->item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("5"));

    // Recomputes the red frame with the same helpers the dialog uses, at crop 0,0, so the test can
    // check exact pixels.
    const float f = preview::navigatorScale(nav().width(), nav().height(), 400, 300);
    const core::Rect frame = preview::cropFrame(f, 0, 0, paneW(), paneH(), 400, 300);
    ASSERT_FALSE(frame.isEmpty());
    const QImage img = driver.paneImage(IDC_NAVIGATOR_PANE);
    const QRgb red = qRgb(255, 0, 0);
    // Four corners and the middle of the bottom edge must be red while a pixel just inside is not,
    // so the frame is drawn as an outline.
    for (auto [x, y] : {std::pair{frame.left, frame.top}, {frame.left, frame.bottom}, {frame.right, frame.top},
                        {frame.right, frame.bottom}, {(frame.left + frame.right) / 2, frame.bottom}})
        EXPECT_EQ(img.pixel(x, y), red) << x << "," << y;
    EXPECT_NE(img.pixel(frame.left + 1, frame.top + 1), red);
    // left == 1 and bottom on the last scaled row place crop 0,0 at the lower-left; crop y counts
    // up from the picture's bottom.
    EXPECT_EQ(frame.left, 1);
    EXPECT_EQ(frame.bottom, preview::scaledSize(f, 400, 300).height - 1);
}

TEST_F(PreviewFrameTest, DragsPastEachEdgeStopAtThatEdge)
{
    open();
    struct Case {
        const char* what;
        QPoint to;   // relative to the navigator's top-left corner
        int cropX, cropY;
    };
    const QPoint mid(nav().width() / 2, nav().height() / 2);
    // The crop under the middle, clamped as any crop is; each drag then pins one edge.
    const preview::Crop atMid = preview::cropFromPointer(nav().left() + mid.x(), nav().top() + mid.y(),
                                                         core::Rect{nav().left(), nav().top(), nav().right() + 1,
                                                                    nav().bottom() + 1},
                                                         400, 300, paneW(), paneH());
    // The axis a drag does not pin must keep the middle's value.
    const int midX = atMid.x, midY = atMid.y;
    // Dragging 40 pixels beyond an edge pins one axis: right gives 400 - paneW, left 0, and
    // because y counts from the bottom, top gives 300 - paneH and bottom 0.
    const Case cases[] = {
        {"right", QPoint(nav().width() + 40, mid.y()), 400 - paneW(), midY},
        {"top", QPoint(mid.x(), -40), midX, 300 - paneH()},
        {"left", QPoint(-40, mid.y()), 0, midY},
        {"bottom", QPoint(mid.x(), nav().height() + 40), midX, 0},
    };
    // Every case presses at the middle again, so the previous case's crop does not affect the
    // next.
    for (const Case& c : cases) {
        driver.press(IDC_NAVIGATOR_PANE, mid);
        EXPECT_TRUE(dlg->IsDragging()) << c.what;
        driver.drag(IDC_NAVIGATOR_PANE, c.to);
        driver.release(IDC_NAVIGATOR_PANE, c.to);
        EXPECT_FALSE(dlg->IsDragging()) << c.what;
        EXPECT_EQ(dlg->cropX, c.cropX) << c.what;
        EXPECT_EQ(dlg->cropY, c.cropY) << c.what;
        expectPreviewed();
    }
}

TEST_F(PreviewFrameTest, PressOutsideTheNavigatorDoesNothing)
{
    open();
    const size_t before = dlg->calls.size();
    const QPoint outside = nav().bottomRight() + QPoint(5, 5);
    // The second and third points lie one pixel outside the left edge and just right of the right
    // edge (left + width is past the inclusive right()).
    for (QPoint p : {outside, nav().topLeft() - QPoint(1, 0), nav().topLeft() + QPoint(nav().width(), 0)}) {
        driver.pressAt(p);
        EXPECT_FALSE(dlg->IsDragging());
        // With no drag started, the following move and release must neither move the crop nor
        // queue a repaint.
        driver.dragAt(nav().center());
        driver.releaseAt(nav().center());
        EXPECT_EQ(dlg->cropX, 0);
        EXPECT_EQ(dlg->cropY, 0);
        EXPECT_FALSE(dlg->RepaintPending());
    }
    EXPECT_EQ(dlg->calls.size(), before);
}

TEST_F(PreviewFrameTest, DuringADragThePaneShowsTheRawRegionAndTheReleaseComputesOnce)
{
    open();
    const size_t before = dlg->calls.size();
    // The press is near the lower-left corner, where crop 0,0 sits, and the drags move right,
    // which is why cropX grows.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(3, nav().height() - 3));
    driver.drag(IDC_NAVIGATOR_PANE, QPoint(10, 20));
    driver.drag(IDC_NAVIGATOR_PANE, QPoint(12, 22));
    EXPECT_EQ(dlg->calls.size(), before);
    EXPECT_GT(dlg->cropX, 0);
    expectUnprocessed();
    driver.release(IDC_NAVIGATOR_PANE, QPoint(12, 22));
    EXPECT_EQ(dlg->calls.size(), before + 1);
    expectPreviewed();
}

TEST_F(PreviewFrameTest, LosingTheMouseEndsTheDrag)
{
    open();
    driver.press(IDC_NAVIGATOR_PANE, QPoint(5, 5));
    ASSERT_TRUE(dlg->IsDragging());
    // Hiding the dialog alone must clear the drag state, with no release event sent.
    dlg->hide();
    EXPECT_FALSE(dlg->IsDragging());
}

TEST_F(PreviewFrameTest, KeysAndTheWheelRecomputeThePreviewAtTheNewValue)
{
    open();
    QSlider* slider = driver.slider(IDC_SLIDER1);
    // One wheel notch is an angle delta of 120; the event is sent straight to the slider and
    // repaints are flushed so the recompute is counted.
    const auto wheel = [&](int notches) {
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QWheelEvent event(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider, &event);
        driver.runRepaints();
    };
    struct Case {
        const char* what;
        int from;
        std::function<void()> move;
        int value;
    };
    // Range 0 .. 20, one step 1, a page 10, three steps a wheel notch.
    const Case cases[] = {
        {"three right arrows", 5, [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 3); }, 8},
        {"left arrow", 5, [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_Left); }, 4},
        {"page up", 5, [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_PageUp); }, 15},
        {"page down", 15, [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_PageDown); }, 5},
        {"end", 5, [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_End); }, 20},
        {"home", 5, [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_Home); }, 0},
        {"wheel up", 5, [&] { wheel(1); }, 8},
        {"wheel down", 5, [&] { wheel(-1); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting to the start value and flushing first keeps the reset's own recompute out of
        // the count.
        slider->setValue(c.from);
        driver.runRepaints();
        const size_t before = dlg->calls.size();
        c.move();
        EXPECT_EQ(dlg->item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.value));
        ASSERT_EQ(dlg->calls.size(), before + 1);
        EXPECT_EQ(dlg->calls.back().slider1, c.value);
        expectPreviewed();
    }
    // A key that cannot move the slider further changes nothing to recompute.
    slider->setValue(0);
    driver.runRepaints();
    const size_t before = dlg->calls.size();
    driver.pressKey(IDC_SLIDER1, Qt::Key_Home);
    EXPECT_EQ(dlg->calls.size(), before);
}

TEST_F(PreviewFrameTest, AThumbDragOrAHeldGrooveClickRecomputesOnlyAtTheRelease)
{
    open();
    QSlider* slider = driver.slider(IDC_SLIDER1);
    const size_t before = dlg->calls.size();
    // The thumb held and moved.
    slider->setSliderDown(true);
    slider->setSliderPosition(9);
    slider->setSliderPosition(12);
    driver.runRepaints();
    EXPECT_EQ(dlg->calls.size(), before);
    slider->setSliderDown(false);
    driver.releaseSlider(IDC_SLIDER1, 12);
    ASSERT_EQ(dlg->calls.size(), before + 1);
    EXPECT_EQ(dlg->calls.back().slider1, 12);

    // The groove pressed beside the thumb steps the value while the button is held.
    slider->setValue(0);
    // Two pixels from the right end, well past the thumb at 0, so the press steps the value up
    // while the button is held; no release event is sent, and releaseSlider later gives the one
    // run.
    const QPoint groove(slider->width() - 2, slider->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(groove), QPointF(slider->mapToGlobal(groove)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &press);
    driver.runRepaints();
    EXPECT_GT(slider->value(), 0);
    EXPECT_EQ(dlg->calls.size(), before + 1);
    driver.releaseSlider(IDC_SLIDER1, slider->value());
    EXPECT_EQ(dlg->calls.size(), before + 2);

    // A radio click recomputes as well.
    driver.click(IDC_RADIO_FIRST + 1);
    ASSERT_EQ(dlg->calls.size(), before + 3);
    EXPECT_TRUE(dlg->calls.back().radioB);
}

TEST_F(PreviewFrameTest, RequestsWhilePendingShareOneRun)
{
    open();
    const size_t before = dlg->calls.size();
    // Two requests and an option click before the flush make one run, not three.
    dlg->RequestRepaint();
    dlg->RequestRepaint();
    dlg->OnOptionClicked();
    driver.runRepaints();
    EXPECT_EQ(dlg->calls.size(), before + 1);
}

TEST_F(PreviewFrameTest, ARepaintStillPendingWhenTheDialogClosesNeverRuns)
{
    open();
    const size_t before = dlg->calls.size();
    driver.slider(IDC_SLIDER1)->setValue(12);
    // Queues a repaint that the hide must cancel: after the flush nothing ran and nothing stays
    // pending.
    dlg->OnSliderReleased();
    dlg->hide();
    driver.runRepaints();
    EXPECT_EQ(dlg->calls.size(), before);
    EXPECT_FALSE(dlg->RepaintPending());
}

TEST_F(PreviewFrameTest, HiddenSliderLeavesItsEditEmpty)
{
    open();
    // Moving a hidden slider leaves its paired edit empty.
    dlg->item<QSlider>(IDC_SLIDER2)->setValue(30);
    EXPECT_EQ(dlg->item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QString());
}

TEST_F(PreviewFrameTest, CheckboxGatesTheRoutineAndTheBarFollowsIt)
{
    dialogs::PreviewVariant v;
    v.previewCheck = IDC_PREVIEW_CHECK;
    v.barFollowsCheck = true;
    v.progress = true;
    // Unchecked at open, so nothing is computed, the bar is hidden and the pane shows the raw
    // region.
    open(v);
    auto* bar = dlg->item<QProgressBar>(IDC_PROGRESS);
    EXPECT_TRUE(dlg->calls.empty());
    EXPECT_TRUE(bar->isHidden());
    expectUnprocessed();

    driver.click(IDC_PREVIEW_CHECK);   // ticking alone computes nothing
    EXPECT_TRUE(dlg->calls.empty());
    EXPECT_FALSE(bar->isHidden());
    driver.releaseSlider(IDC_SLIDER1, 7);
    ASSERT_EQ(dlg->calls.size(), 1u);
    expectPreviewed();
    // Both equal h because RunPreview set range 0..h and position h.
    EXPECT_EQ(bar->maximum(), dlg->calls[0].h);
    EXPECT_EQ(bar->value(), dlg->calls[0].h);

    // Unticking hides the bar and stops later slider releases from computing, leaving the pane
    // raw.
    driver.click(IDC_PREVIEW_CHECK);
    EXPECT_TRUE(bar->isHidden());
    driver.releaseSlider(IDC_SLIDER1, 8);
    EXPECT_EQ(dlg->calls.size(), 1u);
    expectUnprocessed();

    // Checked at open: the first paint computes.
    dlg.reset();
    // v keeps the checkbox, bar and progress settings; only the checked-at-open flag is added.
    v.previewCheckedAtOpen = true;
    open(v);
    EXPECT_EQ(dlg->calls.size(), 1u);
}

TEST_F(PreviewFrameTest, EnableRoutineAndWaitCursorFollowTheVariant)
{
    struct Case {
        const char* what;
        bool enableRoutine, waitCursor;
    };
    for (const Case& c : {Case{"enable routine, wait cursor", true, true}, Case{"neither", false, false}}) {
        dialogs::PreviewVariant v;
        v.enableRoutine = c.enableRoutine;
        v.waitCursor = c.waitCursor;
        v.previewCheck = IDC_PREVIEW_CHECK;
        // Checked at open so exactly one run happens during open, which is the one inspected.
        v.previewCheckedAtOpen = true;
        open(v);
        ASSERT_EQ(dlg->calls.size(), 1u) << c.what;
        EXPECT_EQ(dlg->calls[0].waitCursor, c.waitCursor) << c.what;
        for (const auto& [id, enabled] : dlg->calls[0].enabled)
            EXPECT_EQ(enabled, !c.enableRoutine) << c.what << ": control " << id;
        // After the run every watched control, the dialog itself and the cursor must be back to
        // normal in both cases.
        for (int id : dlg->watched)
            EXPECT_TRUE(dlg->item<QWidget>(id)->isEnabled()) << c.what << ": control " << id << " after";
        EXPECT_TRUE(dlg->isEnabled());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PreviewFrameTest, ProgressOnlyWhereTheVariantFeedsTheBar)
{
    open();
    auto* bar = dlg->item<QProgressBar>(IDC_PROGRESS);
    EXPECT_EQ(bar->maximum(), 100);   // untouched: no progress was handed to the routine
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PreviewFrameTest, ClickMovedRegionRecomputesOnlyWhenTheCropChanges)
{
    dialogs::PreviewVariant v;
    v.kind = PreviewKind::ClickMovedRegion;
    // The routine gets the full pane width here too; the wait cursor is turned off explicitly and
    // the test checks the run saw none.
    v.routineCoversPane = true;
    v.waitCursor = false;
    open(v);
    ASSERT_EQ(dlg->calls.size(), 1u);
    EXPECT_EQ(dlg->calls[0].w, paneW());
    EXPECT_FALSE(dlg->calls[0].waitCursor);

    // In this kind a press starts no drag, a move computes nothing, and the release alone moves
    // the crop and computes once.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(10, 10));
    EXPECT_FALSE(dlg->IsDragging());
    driver.drag(IDC_NAVIGATOR_PANE, QPoint(20, 20));
    EXPECT_EQ(dlg->calls.size(), 1u);
    driver.release(IDC_NAVIGATOR_PANE, QPoint(20, 20));
    EXPECT_EQ(dlg->calls.size(), 2u);
    const int x = dlg->cropX, y = dlg->cropY;
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    // The same click again, and a click outside, change nothing.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(20, 20));
    driver.release(IDC_NAVIGATOR_PANE, QPoint(20, 20));
    // A release outside the navigator, and a repeated click at the same spot, leave the crop and
    // call count unchanged.
    driver.releaseAt(nav().topLeft() - QPoint(3, 3));
    EXPECT_EQ(dlg->calls.size(), 2u);
    EXPECT_EQ(dlg->cropX, x);
    EXPECT_EQ(dlg->cropY, y);
}

TEST_F(PreviewFrameTest, RegionWithoutEffectNeverCallsTheRoutine)
{
    dialogs::PreviewVariant v;
    v.kind = PreviewKind::RegionWithoutEffect;
    open(v);
    // The crop follows the drag, but neither the drag nor a slider release reaches the routine, so
    // the pane stays raw.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav().height() - 2));
    driver.drag(IDC_NAVIGATOR_PANE, QPoint(30, 20));
    driver.release(IDC_NAVIGATOR_PANE, QPoint(30, 20));
    driver.releaseSlider(IDC_SLIDER1, 9);
    EXPECT_GT(dlg->cropX, 0);
    EXPECT_TRUE(dlg->calls.empty());
    expectUnprocessed();
}

TEST_F(PreviewFrameTest, ColourChoiceOffersTheProfileColourAndWritesTheChoiceAtOnce)
{
    dialogs::PreviewVariant v;
    v.swatches = {{kSwatch, false}};
    open(v);
    const QString key = QStringLiteral("TestColour");
    // Cancel: nothing written, nothing repainted; the default was offered.
    const size_t before = dlg->calls.size();
    // No answer is queued for the prompt, so the choice is cancelled; the prompt was still offered
    // the default, 0x00FF00 read as green.
    EXPECT_FALSE(dlg->ChooseColor(key, 0x00FF00).has_value());
    EXPECT_FALSE(dlg->RepaintPending());
    ASSERT_EQ(driver.prompts.calls.size(), 1u);
    EXPECT_EQ(driver.prompts.calls[0].initialColor, QColor(0, 255, 0));
    EXPECT_FALSE(platform::Profile::contains(QStringLiteral("color"), key));

    // A choice is written as a colour reference (red in the low byte) and repaints.
    driver.prompts.colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
    const auto chosen = dlg->ChooseColor(key, 0x00FF00);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 0x563412u);
    EXPECT_EQ(platform::Profile::getInt(QStringLiteral("color"), key, 0), 0x563412);
    // Set before the flush because the swatch is painted from SwatchColor during the repaint.
    dlg->swatch = QColor(0x12, 0x34, 0x56);
    driver.runRepaints();
    EXPECT_EQ(dlg->calls.size(), before + 1);
    const QImage swatch = driver.paneImage(kSwatch);
    EXPECT_EQ(swatch.pixel(0, 0), qRgb(0, 0, 0));   // inside its black frame
    EXPECT_EQ(swatch.pixel(swatch.width() / 2, swatch.height() / 2), qRgb(0x12, 0x34, 0x56));

    // The next choice starts from the stored colour.
    EXPECT_FALSE(dlg->ChooseColor(key, 0x00FF00).has_value());
    EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(dialogs::PreviewDialog::ProfileColor(key), 0x563412u);
}

TEST_F(PreviewFrameTest, RefusedValueOnOkKeepsTheDialogOpen)
{
    open();
    auto* edit = dlg->item<QLineEdit>(kValueEdit);
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    // 99 exceeds the 1..50 limit: OK returns 0, one message is shown and the dialog stays; 7 is
    // accepted and OK returns 1.
    edit->setText(QStringLiteral("99"));
    EXPECT_EQ(driver.pressOk(), 0);
    ASSERT_EQ(driver.prompts.messages().size(), 1u);
    EXPECT_EQ(driver.prompts.messages()[0], QStringLiteral("1 から 50 までの整数を入力してください。"));
    EXPECT_TRUE(dlg->isVisible());
    edit->setText(QStringLiteral("7"));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg->value, 7);
}

TEST(PreviewFrameWithoutPicture, OpensPaintsNothingAndCloses)
{
    using Doc = PreviewDialogDriver::Document;
    struct Case {
        const char* what;
        int w, h;
        Doc doc;
        PreviewKind kind;
    };
    // Zero size in every case, with either no document or a document without a picture, for both
    // the region and whole-picture kinds.
    const Case cases[] = {
        {"no document, region", 0, 0, Doc::None, PreviewKind::Region},
        {"no picture, region", 0, 0, Doc::WithoutPicture, PreviewKind::Region},
        {"no document, whole", 0, 0, Doc::None, PreviewKind::WholePicture},
        {"no picture, whole", 0, 0, Doc::WithoutPicture, PreviewKind::WholePicture},
    };
    for (const Case& c : cases) {
        PreviewDialogDriver driver(c.w, c.h, c.doc);
        dialogs::PreviewVariant v;
        v.kind = c.kind;
        v.wholePanePosition = QPoint(30, 30);
        TestDialog dlg(v);
        // Taken before open, to show that with no picture the navigator pane is not moved, even
        // though the variant sets a whole-pane position.
        const QRect paneBefore = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
        driver.open(dlg);
        EXPECT_TRUE(dlg.calls.empty()) << c.what;
        EXPECT_EQ(dialogs::PreviewDialog::PictureWidth(), 0) << c.what;
        EXPECT_EQ(dialogs::PreviewDialog::PictureHeight(), 0) << c.what;
        EXPECT_EQ(dlg.pane(IDC_NAVIGATOR_PANE)->geometry(), paneBefore) << c.what;
        for (int pane : {IDC_PREVIEW_PANE, IDC_NAVIGATOR_PANE}) {
            // A whole-picture dialog paints only its one pane.
            if (c.kind == PreviewKind::WholePicture && pane == IDC_PREVIEW_PANE)
                EXPECT_TRUE(driver.paneImage(pane).isNull()) << c.what;
            else
                EXPECT_EQ(driver.paneImage(pane), dlg.pane(pane)->emptyLook()) << c.what << " pane " << pane;
        }
        // A press and release across the navigator still leave the crop at 0,0, and Cancel closes
        // with 2.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(5, 5));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(40, 5));
        EXPECT_EQ(dlg.cropX, 0) << c.what;
        EXPECT_EQ(dlg.cropY, 0) << c.what;
        EXPECT_EQ(driver.pressCancel(), 2) << c.what;
    }
}

TEST(PreviewFrameSmallPicture, RegionShrinksToThePictureAndTheRestShowsTheEmptyLook)
{
    PreviewDialogDriver driver(30, 20);
    TestDialog dlg{dialogs::PreviewVariant{}};
    driver.open(dlg);
    driver.press(IDC_NAVIGATOR_PANE, QPoint(1, 1));
    // The picture is smaller than the pane both ways, so a press at 1,1 and a release far to the
    // right leave the crop at 0,0, and the routine gets exactly 30 × 20.
    driver.release(IDC_NAVIGATOR_PANE, QPoint(50, 2));
    EXPECT_EQ(dlg.cropX, 0);
    EXPECT_EQ(dlg.cropY, 0);
    ASSERT_FALSE(dlg.calls.empty());
    EXPECT_EQ(dlg.calls.back().w, 30);
    EXPECT_EQ(dlg.calls.back().h, 20);
    const preview::Buffer region = driver.regionBuffer();
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, 30, 20), inverted(region));
    // Beyond the region the pane keeps its empty look.
    const QImage pane = driver.paneImage(IDC_PREVIEW_PANE);
    const QImage empty = dlg.pane(IDC_PREVIEW_PANE)->emptyLook();
    // Points past the 30 × 20 region, to its right, below it and at the far corner, must match the
    // empty-look image pixel for pixel.
    for (auto [x, y] : {std::pair{40, 10}, {10, 40}, {pane.width() - 1, pane.height() - 1}, {pane.width() / 2, 0}})
        EXPECT_EQ(pane.pixel(x, y), empty.pixel(x, y)) << x << "," << y;
}
