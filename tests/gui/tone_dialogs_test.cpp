// The tone adjustment and single-hue dialogs: their mode table, their previews against
// their routines after each release, the values returned on OK and the fitted pane.
#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/SingleHuePreview.h"
#include "dialogs/tone/ToneAdjustDlg.h"
#include "dialogs/tone/ToneAdjustPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int, int, int)>;

// Maps a dialog mode to the routine its preview must match: 1 to 3 are named, and every other
// mode, 4 included, gets TwoLevel. Each lambda adapts its routine to the shared signature (source,
// destination, parameter, width, height).
Routine toneRoutine(int mode)
{
    namespace ta = preview::tone_adjust;
    switch (mode) {
    case 1: return [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) { ta::Contrast(s, d, p, w, h); };
    case 2: return [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) { ta::Brightness(s, d, p, w, h); };
    case 3: return [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) { ta::Posterize(s, d, p, w, h); };
    default: return [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) { ta::TwoLevel(s, d, p, w, h); };
    }
}

// The routine run over the region cut from the picture.
preview::Buffer expectedTone(const PreviewDialogDriver& driver, int mode, int p)
{
    const preview::Buffer region = driver.regionBuffer();
    // out starts as a copy so that it already has the region's size and layout before the routine
    // writes into it.
    preview::Buffer out = region;
    toneRoutine(mode)(region, out, p, region.width, region.height);
    return out;
}

} // namespace

TEST(ToneAdjustDialog, ModeTableSetsCaptionLabelRangeAndStart)
{
    struct Case {
        int mode;
        const char* caption;
        const char* label;
        int low, high, start;
    };
    const Case cases[] = {
        {1, "コントラスト", "", -100, 100, 0},
        {2, "明るさ", "", -100, 100, 0},
        {3, "ポスタリゼーション", "階調数", 2, 10, 4},
        {4, "二階調", "閾値", 0, 255, 128},
    };
    for (const Case& c : cases) {
        // A fresh driver and dialog per case, so no slider position or region carries over between
        // modes.
        PreviewDialogDriver driver(300, 240);
        CToneAdjustDlg dlg;
        dlg.mode = c.mode;
        // mode is set before open, the point at which the test expects the table's caption, label,
        // range and start value to be in place.
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption)) << c.mode;
        EXPECT_EQ(dlg.item<QLabel>(IDC_TA_LABEL)->text(), QString::fromUtf8(c.label)) << c.mode;
        const QSlider* s = dlg.item<QSlider>(IDC_SLIDER1);
        EXPECT_EQ(s->minimum(), c.low) << c.mode;
        EXPECT_EQ(s->maximum(), c.high) << c.mode;
        EXPECT_EQ(s->value(), c.start) << c.mode;
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.start)) << c.mode;
        // The cut region starts at the picture's origin.
        EXPECT_EQ(dlg.cropX, 0);
        EXPECT_EQ(dlg.cropY, 0);
        // The unused spin button and trackbar are built hidden.
        EXPECT_TRUE(dlg.item<QSpinBox>(IDC_TA_UNUSED_SPIN)->isHidden());
        EXPECT_TRUE(dlg.item<QSlider>(IDC_UNUSED_SLIDER1)->isHidden());
        // The first paint previews the start value.
        const preview::Buffer want = expectedTone(driver, c.mode, c.start);
        // The pane is read at the expected buffer's size, which is the region's size, so a preview
        // of the wrong region size fails the check.
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, want.width, want.height), want) << c.mode;
    }
}

TEST(ToneAdjustDialog, PreviewAfterEachReleaseIsTheModesRoutineOverTheRegion)
{
    struct Case {
        int mode;
        std::vector<int> positions;
    };
    const Case cases[] = {{1, {60, -45, 100}}, {2, {30, -100}}, {3, {2, 7}}, {4, {0, 200}}};
    for (const Case& c : cases) {
        // The picture is larger than in the first test so that the cut region has room to move;
        // the checks after the drag need cropX and cropY above zero.
        PreviewDialogDriver driver(600, 500);
        CToneAdjustDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        for (int p : c.positions) {
            // Each release re-renders the preview with the released position as the routine's
            // parameter.
            driver.releaseSlider(IDC_SLIDER1, p);
            const preview::Buffer want = expectedTone(driver, c.mode, p);
            EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, want.width, want.height), want) << c.mode << " at " << p;
        }
        // Moved to the top-right corner of the picture, the region follows.
        const QRect nav = dlg.NavigatorRect();
        // The press lands just inside the navigator's lower-left corner, and the drag and release
        // fall beyond its upper-right corner, outside the pane.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav.height() - 2));
        driver.drag(IDC_NAVIGATOR_PANE, QPoint(nav.width() + 20, -20));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(nav.width() + 20, -20));
        EXPECT_GT(dlg.cropX, 0);
        EXPECT_GT(dlg.cropY, 0);
        // After the move, the preview is the same routine at the last released position, run over
        // the newly cut region.
        const preview::Buffer want = expectedTone(driver, c.mode, c.positions.back());
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, want.width, want.height), want) << c.mode << " moved";
    }
}

TEST(ToneAdjustDialog, OkReturnsTheLevel)
{
    PreviewDialogDriver driver(100, 80);
    CToneAdjustDlg dlg;
    dlg.mode = 3;
    driver.open(dlg);
    // Mode 3 starts at 4, and two Right presses step it by one each to 6.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 2);
    // pressOk returns 1 and pressCancel 2, the dialog's result codes.
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.level, 6);

    CToneAdjustDlg cancelled;
    cancelled.mode = 1;
    driver.open(cancelled);
    driver.releaseSlider(IDC_SLIDER1, 40);
    EXPECT_EQ(driver.pressCancel(), 2);
    // The slider was released at 40, but cancelling leaves level at 0, so level is only written on
    // OK.
    EXPECT_EQ(cancelled.level, 0);
}

TEST(SingleHueDialog, FitsItsPaneAtThirtyThirty)
{
    struct Case {
        const char* what;
        int w, h;
    };
    for (const Case& c : {Case{"landscape", 400, 200}, Case{"portrait", 120, 300}, Case{"square", 90, 90}}) {
        PreviewDialogDriver driver(c.w, c.h);
        CSingleHueFilterDlg dlg;
        // The size is taken before open, since opening refits the pane.
        const QSize before = dlg.pane(IDC_NAVIGATOR_PANE)->size();
        driver.open(dlg);
        const QRect pane = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
        EXPECT_EQ(pane.topLeft(), QPoint(30, 30)) << c.what;
        // The longer side keeps the pane's length and the other is scaled with integer division:
        // 400×200 gives a height of half the width, and 120×300 gives a width of 120/300 of the
        // height, truncated. The square case takes the else branch, where both sides keep their
        // length.
        if (c.w > c.h) {
            EXPECT_EQ(pane.width(), before.width()) << c.what;
            EXPECT_EQ(pane.height(), before.width() * c.h / c.w) << c.what;
        } else {
            EXPECT_EQ(pane.height(), before.height()) << c.what;
            EXPECT_EQ(pane.width(), before.height() * c.w / c.h) << c.what;
        }
    }
}

TEST(SingleHueDialog, PaneIsThePreviewOfTheScaledCopyAndOkReturnsTheHue)
{
    PreviewDialogDriver driver(160, 120);
    CSingleHueFilterDlg dlg;
    driver.open(dlg);
    const QSlider* s = dlg.item<QSlider>(IDC_SLIDER1);
    EXPECT_EQ(s->minimum(), -180);
    EXPECT_EQ(s->maximum(), 180);
    EXPECT_EQ(s->value(), 0);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("カラーフィルタ（単一色相）"));
    auto expected = [&](int hue) {
        // Unlike the tone dialog's region, this preview runs over the whole scaled copy of the
        // picture.
        const preview::Buffer copy = driver.scaledCopy();
        preview::Buffer out = copy;
        preview::single_hue::PreviewSingleHue(copy, out, hue, copy.width, copy.height);
        return out;
    };
    const dialogs::PaneWidget* pane = dlg.pane(IDC_NAVIGATOR_PANE);
    EXPECT_EQ(driver.paneBuffer(IDC_NAVIGATOR_PANE, pane->width(), pane->height()), expected(0));
    for (int hue : {90, -135}) {
        driver.releaseSlider(IDC_SLIDER1, hue);
        EXPECT_EQ(driver.paneBuffer(IDC_NAVIGATOR_PANE, pane->width(), pane->height()), expected(hue)) << hue;
    }
    // The keyboard moves the number and the preview.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 5);
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("-140"));
    EXPECT_EQ(driver.paneBuffer(IDC_NAVIGATOR_PANE, pane->width(), pane->height()), expected(-140));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.hue, -140);
}
