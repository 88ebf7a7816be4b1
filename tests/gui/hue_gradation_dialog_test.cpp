// The hue gradation dialog: captions and controls per mode, the preview of the region
// after each release, and the members read back on OK.
#include "core/RecordingHost.h"
#include "dialogs/tone/HueGradationDlg.h"
#include "dialogs/tone/HueGradationPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// The routine over the region cut from the picture, as the dialog's sliders stand.
preview::Buffer expected(const PreviewDialogDriver& driver, const CHueGradationDlg& dlg)
{
    // Runs the dialog's preview routine at the sliders' current values over a copy of the region,
    // giving the buffer the preview pane should show.
    const preview::Buffer source = driver.regionBuffer();
    preview::Buffer want = source;
    const int hue = dlg.item<QSlider>(IDC_SLIDER1)->value();
    const int spacing = dlg.item<QSlider>(IDC_SLIDER2)->value();
    namespace hg = preview::hue_gradation;
    // Mode 6 draws hexagons from the region alone, with the side slider and five times the
    // spacing; the other modes also get the crop offset and the full picture size so the gradient
    // lines up with picture coordinates, and mode 4 alone scales its spacing by five, so slider 6
    // becomes 30.
    if (dlg.mode == 6)
        hg::PreviewHexagons(source, want, 5 * spacing, hue, dlg.item<QSlider>(IDC_SLIDER3)->value(), source.width,
                            source.height);
    else
        hg::PreviewHueGradient(source, want, dlg.mode, dlg.mode == 4 ? 5 * spacing : spacing, hue, dlg.cropX,
                               dlg.cropY, driver.picture()->width, driver.picture()->height, source.width,
                               source.height);
    return want;
}

} // namespace

// A fresh driver and dialog per mode, with the mode set before opening since caption, spacing
// range and side row are fixed then.
TEST(HueGradationDialog, EachModeSetsCaptionRangesAndTheSideRow)
{
    struct Case {
        int mode;
        const char* caption;
        int spacingLow, spacingHigh, spacingStart;
        bool sideShown;
    };
    const std::vector<Case> cases{
        {0, "色相グラデーション（水平）", 1, 30, 10, false},
        {1, "色相グラデーション（垂直）", 1, 30, 10, false},
        {2, "色相グラデーション（左斜め）", 1, 30, 10, false},
        {3, "色相グラデーション（同心円）", 1, 30, 10, false},
        {4, "色相グラデーション（回転）", 1, 6, 1, false},
        {5, "色相グラデーション（右斜め）", 1, 30, 10, false},
        {6, "色相グラデーション（正六角形回転）", 1, 6, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver(200, 150);
        CHueGradationDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        QSlider* hue = driver.slider(IDC_SLIDER1);
        QSlider* spacing = driver.slider(IDC_SLIDER2);
        QSlider* side = driver.slider(IDC_SLIDER3);
        EXPECT_EQ(std::tuple(hue->minimum(), hue->maximum(), hue->value()), std::tuple(-180, 180, 0));
        EXPECT_EQ(std::tuple(spacing->minimum(), spacing->maximum(), spacing->value()),
                  std::tuple(c.spacingLow, c.spacingHigh, c.spacingStart));
        // The side slider keeps the range 5 to 100 and the start 20 in every mode, though only
        // mode 6 shows it.
        EXPECT_EQ(std::tuple(side->minimum(), side->maximum(), side->value()), std::tuple(5, 100, 20));
        EXPECT_EQ(side->isVisible(), c.sideShown);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT3)->isVisible(), c.sideShown);
        // Modes other than 6 leave the side label empty.
        EXPECT_EQ(dlg.item<QLabel>(IDC_HUE_SIDE_LABEL)->text(),
                  c.sideShown ? QString::fromUtf8("一辺の長さ") : QString());
        EXPECT_FALSE(dlg.previewVariant().waitCursor);
        // The first preview already holds the effect at the starting values, for mode 0 spacing 10
        // and hue 0.
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, driver.regionBuffer().width, driver.regionBuffer().height),
                  expected(driver, dlg));
        driver.pressCancel();
    }
}

// Sliders are released in differing orders to show that each release repaints from all current
// values, not just the moved one.
TEST(HueGradationDialog, PreviewFollowsEachReleaseAndOkReturnsTheMembers)
{
    struct Step {
        int slider, position;
    };
    struct Case {
        int mode;
        std::vector<Step> steps;
        int hue, spacing, side;
    };
    // The side stays at its start of 20 except in mode 6, the only case that moves the third
    // slider.
    const std::vector<Case> cases{
        {0, {{IDC_SLIDER1, 45}, {IDC_SLIDER2, 3}}, 45, 3, 20},
        {3, {{IDC_SLIDER2, 25}, {IDC_SLIDER1, -120}}, -120, 25, 20},
        {4, {{IDC_SLIDER2, 6}, {IDC_SLIDER1, 90}}, 90, 6, 20},
        {6, {{IDC_SLIDER3, 7}, {IDC_SLIDER2, 3}, {IDC_SLIDER1, -30}}, -30, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver(300, 200);
        CHueGradationDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        // Move the region off the picture's corner, so the picture's own coordinates show.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(60, 40));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(60, 40));
        for (const Step& s : c.steps) {
            driver.releaseSlider(s.slider, s.position);
            const preview::Buffer region = driver.regionBuffer();
            EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), expected(driver, dlg));
        }
        EXPECT_EQ(driver.pressOk(), 1);
        // Each member is the last position given to its slider, so mode 3 ends with hue -120 and
        // spacing 25.
        EXPECT_EQ(std::tuple(dlg.hue, dlg.spacing, dlg.side), std::tuple(c.hue, c.spacing, c.side));
    }
}

TEST(HueGradationDialog, RowsPreviewShowsTheFiltersResultOnTheRegion)
{
    PreviewDialogDriver driver(300, 201);
    CHueGradationDlg dlg;
    dlg.mode = 0;
    driver.open(dlg);
    driver.press(IDC_NAVIGATOR_PANE, QPoint(50, 30));
    driver.release(IDC_NAVIGATOR_PANE, QPoint(50, 30));
    // Mode 0's spacing starts at 10, which is why the command below is called with 10 and 77.
    driver.releaseSlider(IDC_SLIDER1, 77);
    const preview::Buffer region = driver.regionBuffer();
    const preview::Buffer shown = driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height);
    // The command's result on a copy of the picture, cut where the region lies.
    CQvImage* pic = driver.picture();
    // The bytes are saved so the picture can be put back by hand after the command, leaving the
    // dialog's picture as it was before Cancel.
    const std::vector<uint8_t> before(pic->pixels, pic->pixels + pic->height * pic->Stride());
    // The command runs with a recording host installed through scoped.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    pic->CommitToBase();
    pic->HueGradientH(10, 77);
    // The same region, now cut from the filtered picture.
    const preview::Buffer result = driver.regionBuffer();
    std::copy(before.begin(), before.end(), pic->pixels);
    // A non-zero vertical offset shows the region really moved, so the match checks the gradient's
    // placement in picture coordinates and not only at the corner.
    EXPECT_NE(dlg.cropY, 0);
    EXPECT_EQ(shown, result);
    driver.pressCancel();
}
