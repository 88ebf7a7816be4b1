// The square-pyramid, circle mosaic and beads dialogs: their openings, the apex ranges that
// follow the block size, the controls disabled while the pyramid previews, the panes
// against their routines and the members after OK.
#include "dialogs/effects/CellMosaicDlg.h"
#include "dialogs/effects/CellMosaicPreview.h"
#include "dialogs/effects/PyramidDlg.h"
#include "dialogs/effects/PyramidPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using namespace res;
using testing_support::PreviewDialogDriver;
using testing_support::SliderState;
using testing_support::stateOf;

namespace {

QString editText(const dialogs::PreviewDialog& d, int id) { return d.item<QLineEdit>(id)->text(); }

// The routine over the region cut from the picture, against what the preview pane shows.
void expectPaneIsRoutine(const PreviewDialogDriver& driver,
                         const std::function<void(const preview::Buffer&, preview::Buffer&, int, int)>& routine)
{
    // The region cut from the picture is the input both to the reference routine and, through the
    // dialog, to the preview pane.
    const preview::Buffer region = driver.regionBuffer();
    // ASSERT inside a void helper only leaves this helper, so an empty region skips the
    // comparisons below instead of comparing two empty buffers.
    ASSERT_GT(region.width, 0);
    // The target starts as a copy of the region so it already has the region's size before the
    // routine writes into it.
    preview::Buffer want = region;
    routine(region, want, region.width, region.height);
    EXPECT_NE(want, region);   // the effect shows
    // The pane is read back at the region's own size so the two buffers can be compared directly.
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), want);
}

// Records which controls were enabled while the preview ran.
class ProbedPyramidDlg : public CPyramidDlg {
public:
    // Maps each probed control id to whether it lacked its own disabled flag at the moment
    // RunPreview ran; a later preview overwrites the earlier entries.
    std::map<int, bool> enabledDuring;
    // Starts true, so if RunPreview never runs, the test's EXPECT_FALSE on this field fails.
    bool dialogEnabledDuring = true;

protected:
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override
    {
        // IDC_VALUE_EDIT1 is the one probed id the test expects to stay enabled, so it checks that
        // the disabling is selective.
        for (int id : {1, 2, IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3, IDC_SLIDER4, IDC_PREVIEW_PANE, IDC_NAVIGATOR_PANE,
                       IDC_VALUE_EDIT1})
            // Disabled by itself, not merely inside the disabled dialog.
            enabledDuring[id] = !item<QWidget>(id)->testAttribute(Qt::WA_ForceDisabled);
        // isEnabled() is false when the dialog itself is disabled, even if no child carries
        // WA_ForceDisabled.
        dialogEnabledDuring = isEnabled();
        // The base routine runs after the probe, so the pane still shows the real effect.
        CPyramidDlg::RunPreview(source, target, w, h, progress);
    }
};

} // namespace

TEST(PyramidDialog, OpensWithAFortyPixelBlockAndTheApexAtItsCentre)
{
    PreviewDialogDriver driver(400, 300);
    CPyramidDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("四角錘"));
    // At opening, both block sliders sit at 10 in a 1..50 range.
    EXPECT_EQ(stateOf(driver, IDC_SLIDER1), (SliderState{1, 50, 10}));
    EXPECT_EQ(stateOf(driver, IDC_SLIDER2), (SliderState{1, 50, 10}));
    // The apex sliders run from one to three times the block slider, 10..30 here, with the
    // position 20 at twice the block, which is the centre.
    EXPECT_EQ(stateOf(driver, IDC_SLIDER3), (SliderState{10, 30, 20}));
    EXPECT_EQ(stateOf(driver, IDC_SLIDER4), (SliderState{10, 30, 20}));
    const std::pair<int, const char*> edits[] = {
        {IDC_VALUE_EDIT1, "10"}, {IDC_VALUE_EDIT2, "10"}, {IDC_VALUE_EDIT3, "20"}, {IDC_VALUE_EDIT5, "20"}};
    for (auto [id, text] : edits)
        EXPECT_EQ(editText(dlg, id), QString::fromUtf8(text)) << id;
    expectPaneIsRoutine(driver, [](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
        // The routine gets the block as slider position times four (10 → 40), while the apex
        // values 20, 20 are passed unscaled.
        preview::pyramid::PyramidPreview(s, t, 40, 40, 20, 20, w, h);
    });
}

TEST(PyramidDialog, ApexRangesFollowTheBlockSizeByMouseAndByKeys)
{
    PreviewDialogDriver driver(400, 300);
    CPyramidDlg dlg;
    driver.open(dlg);
    struct Step {
        const char* what;
        std::function<void()> act;
        SliderState apexX, apexY;
    };
    // The steps share one dialog, so each expectation depends on the earlier ones. Width 50 gives
    // an apex range of 50..150 with 20 clamped up to 50. Width 1 gives 1..3 with 50 clamped to 3.
    // Length 20 gives 20..60 and keeps 20. Five Left keys take the length to 15, giving 15..45.
    // Three Right keys take the width from 1 to 4, giving 4..12 with 3 clamped up to 4.
    const Step steps[] = {
        {"width released at 50", [&] { driver.releaseSlider(IDC_SLIDER1, 50); }, {50, 150, 50}, {10, 30, 20}},
        {"width released at 1", [&] { driver.releaseSlider(IDC_SLIDER1, 1); }, {1, 3, 3}, {10, 30, 20}},
        {"length released at 20", [&] { driver.releaseSlider(IDC_SLIDER2, 20); }, {1, 3, 3}, {20, 60, 20}},
        {"length moved down by a key", [&] { driver.pressKey(IDC_SLIDER2, Qt::Key_Left, 5); }, {1, 3, 3},
         {15, 45, 20}},
        {"width moved up by keys", [&] { driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 3); }, {4, 12, 4}, {15, 45, 20}},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(stateOf(driver, IDC_SLIDER3), s.apexX) << s.what;
        EXPECT_EQ(stateOf(driver, IDC_SLIDER4), s.apexY) << s.what;
    }
    // A release repaints with the new block: pane and routine agree.
    driver.releaseSlider(IDC_SLIDER3, 10);
    expectPaneIsRoutine(driver, [](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
        // Width 4 and length 15 reach the routine as 16 and 60, four times the slider values.
        preview::pyramid::PyramidPreview(s, t, 16, 60, 10, 20, w, h);
    });
    EXPECT_EQ(driver.pressOk(), 1);
    // The members hold slider positions, 4 and 15, not the 16 and 60 pixel sizes given to the
    // routine.
    EXPECT_EQ(dlg.blockWidth, 4);
    EXPECT_EQ(dlg.blockLength, 15);
    EXPECT_EQ(dlg.centerX, 10);
    EXPECT_EQ(dlg.centerY, 20);
}

TEST(PyramidDialog, ControlsAreDisabledWhileThePreviewRuns)
{
    PreviewDialogDriver driver(400, 300);
    ProbedPyramidDlg dlg;
    driver.open(dlg);
    // Releasing an apex slider starts a preview, which is when the probe records its values.
    driver.releaseSlider(IDC_SLIDER4, 25);
    // An empty map would mean RunPreview never ran and the loop below would check nothing.
    ASSERT_FALSE(dlg.enabledDuring.empty());
    for (auto [id, enabled] : dlg.enabledDuring) {
        // The value edits are not in the list.
        EXPECT_EQ(enabled, id == IDC_VALUE_EDIT1) << "control " << id << " during";
        // After the preview, every probed control must be enabled again.
        EXPECT_TRUE(dlg.item<QWidget>(id)->isEnabled()) << "control " << id << " after";
    }
    EXPECT_FALSE(dlg.dialogEnabledDuring);
    EXPECT_TRUE(dlg.isEnabled());
}

TEST(CircleMosaicDialog, OpensAtRadiusTenPreviewsTheRegionAndReturnsTheSliders)
{
    PreviewDialogDriver driver(400, 300);
    CCircleMosaicDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("円形"));
    EXPECT_EQ(stateOf(driver, IDC_SLIDER1), (SliderState{3, 100, 10}));
    EXPECT_EQ(stateOf(driver, IDC_SLIDER2), (SliderState{0, 50, 0}));
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("10"));
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QStringLiteral("0"));
    // Radius and squareness reach the routine unchanged from the slider positions, 10 and 0 at
    // opening.
    expectPaneIsRoutine(driver, [](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
        preview::circle_mosaic::CircleMosaicPreview(s, t, 10, 0, w, h);
    });
    driver.releaseSlider(IDC_SLIDER1, 17);
    driver.releaseSlider(IDC_SLIDER2, 6);
    expectPaneIsRoutine(driver, [](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
        preview::circle_mosaic::CircleMosaicPreview(s, t, 17, 6, w, h);
    });
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.radius, 17);
    EXPECT_EQ(dlg.squareness, 6);
}

TEST(BeadsDialog, OpensSingleRepaintsOnARadioAndReturnsTheOverlap)
{
    struct Case {
        const char* what;
        int radio;          // 0: none clicked
        int overlapMode;
    };
    // Each case builds a fresh driver and dialog, so no radio state carries over between cases.
    for (const Case& c : {Case{"as opened", 0, 0}, Case{"double", IDC_BD_DOUBLE, 1},
                          Case{"double, then single", IDC_BD_SINGLE, 0}}) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver driver(400, 300);
        CBeadsDlg dlg;
        // overlapMode is -1 until opening sets it from the checked radio.
        EXPECT_EQ(dlg.overlapMode, -1);
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ビーズ"));
        EXPECT_EQ(stateOf(driver, IDC_SLIDER1), (SliderState{3, 100, 10}));
        EXPECT_EQ(stateOf(driver, IDC_SLIDER2), (SliderState{0, 255, 100}));
        EXPECT_EQ(stateOf(driver, IDC_SLIDER3), (SliderState{0, 255, 100}));
        EXPECT_EQ(stateOf(driver, IDC_SLIDER4), (SliderState{0, 50, 0}));
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT5), QStringLiteral("0"));
        EXPECT_TRUE(dlg.item<QAbstractButton>(IDC_BD_SINGLE)->isChecked());
        EXPECT_FALSE(dlg.item<QAbstractButton>(IDC_BD_DOUBLE)->isChecked());
        // Shade 30 reaches the routine as 30 * 0.1 = 3.0, while light keeps its opening 100.
        driver.releaseSlider(IDC_SLIDER3, 30);
        // For the "double, then single" case, double is checked first so that clicking single
        // changes the selection back.
        if (c.radio == IDC_BD_SINGLE)
            driver.click(IDC_BD_DOUBLE);
        if (c.radio)
            driver.click(c.radio);
        const bool doubleLayer = c.overlapMode == 1;
        expectPaneIsRoutine(driver, [doubleLayer](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
            // The last radio clicked decides doubleLayer; radius 10 and squareness 0 are the
            // opening values.
            preview::beads::BeadsPreview(s, t, 10, 100, 30 * 0.1, 0, doubleLayer, w, h);
        });
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.radius, 10);
        EXPECT_EQ(dlg.light, 100);
        EXPECT_EQ(dlg.shade, 30);
        EXPECT_EQ(dlg.squareness, 0);
        // After OK, overlapMode is 0 for single and 1 for double.
        EXPECT_EQ(dlg.overlapMode, c.overlapMode);
    }
}
