// The painting dialog: its opening values, its preview against the routine over the
// region, the rank that the radius puts at the median of its window on every change, and
// the values returned on OK.
#include "dialogs/effects/PaintingDlg.h"
#include "dialogs/effects/PaintingPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// The routine run over the region cut from the picture.
preview::Buffer expectedPreview(const PreviewDialogDriver& driver, int r, int k)
{
    // The output starts as a copy of the region, so any pixel the filter does not write keeps the
    // region's value. The filter reads from the untouched region and writes into the copy, using
    // the region's own width and height.
    const preview::Buffer region = driver.regionBuffer();
    preview::Buffer out = region;
    preview::painting::PreviewRankFilter(region, out, r, k, region.width, region.height);
    return out;
}

preview::Buffer shown(const PreviewDialogDriver& driver, const preview::Buffer& like)
{
    // The pane is read at the expected buffer's size, so the two compare directly.
    return driver.paneBuffer(IDC_PREVIEW_PANE, like.width, like.height);
}

QString editText(const dialogs::PreviewDialog& dlg, int id) { return dlg.item<QLineEdit>(id)->text(); }

} // namespace

TEST(PaintingDialog, OpensAtRadiusThreeAndTheMedianRankWithThePreview)
{
    PreviewDialogDriver driver(300, 240);
    CPaintingDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("絵画"));
    const QSlider* radius = dlg.item<QSlider>(IDC_SLIDER1);
    const QSlider* rank = dlg.item<QSlider>(IDC_SLIDER2);
    EXPECT_EQ(radius->minimum(), 1);
    EXPECT_EQ(radius->maximum(), 7);
    EXPECT_EQ(radius->value(), 3);
    EXPECT_EQ(rank->minimum(), 0);
    // The rank tops out at one less than the window's pixel count: (2·3 + 1)² - 1 = 48. It opens
    // at the median, 24.
    EXPECT_EQ(rank->maximum(), 48);
    EXPECT_EQ(rank->value(), 24);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("3"));
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QStringLiteral("24"));
    EXPECT_EQ(dlg.cropX, 0);
    EXPECT_EQ(dlg.cropY, 0);
    const preview::Buffer want = expectedPreview(driver, 3, 24);
    EXPECT_EQ(shown(driver, want), want);
    // The filtered preview must differ from the raw region, so an unfiltered pane could not pass
    // the check above.
    EXPECT_NE(want, driver.regionBuffer());
}

TEST(PaintingDialog, ReleasingTheRadiusPutsTheRankAtTheMedianOfItsWindow)
{
    struct Case {
        int radius, high, median;
    };
    // The upper bound is (2r + 1)² - 1 and the median is half of it. Radius 4 gives 81 - 1 = 80
    // and a median of 40.
    const Case cases[] = {{1, 8, 4}, {2, 24, 12}, {3, 48, 24}, {4, 80, 40}, {5, 120, 60}, {6, 168, 84}, {7, 224, 112}};
    PreviewDialogDriver driver(200, 160);
    CPaintingDlg dlg;
    driver.open(dlg);
    const QSlider* rank = dlg.item<QSlider>(IDC_SLIDER2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        driver.releaseSlider(IDC_SLIDER1, c.radius);
        EXPECT_EQ(rank->minimum(), 0);
        EXPECT_EQ(rank->maximum(), c.high);
        EXPECT_EQ(rank->value(), c.median);
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QString::number(c.radius));
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QString::number(c.median));
        const preview::Buffer want = expectedPreview(driver, c.radius, c.median);
        EXPECT_EQ(shown(driver, want), want);

        // The rank released elsewhere repaints with it; releasing the radius where it is
        // brings the median back.
        driver.releaseSlider(IDC_SLIDER2, c.high);
        const preview::Buffer brightest = expectedPreview(driver, c.radius, c.high);
        EXPECT_EQ(shown(driver, brightest), brightest);
        driver.releaseSlider(IDC_SLIDER1, c.radius);
        EXPECT_EQ(rank->maximum(), c.high);
        EXPECT_EQ(rank->value(), c.median);
        EXPECT_EQ(shown(driver, want), want);
    }
}

TEST(PaintingDialog, AnArrowKeyOnTheRadiusReRangesTheRankAndRepaints)
{
    PreviewDialogDriver driver(300, 240);
    CPaintingDlg dlg;
    driver.open(dlg);
    const preview::Buffer atThree = expectedPreview(driver, 3, 24);
    ASSERT_EQ(shown(driver, atThree), atThree);

    // One left press takes the radius from 3 to 2. The rank's range becomes 0..24 and its value
    // 12.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left);

    const QSlider* rank = dlg.item<QSlider>(IDC_SLIDER2);
    EXPECT_EQ(dlg.item<QSlider>(IDC_SLIDER1)->value(), 2);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("2"));
    EXPECT_EQ(rank->maximum(), 24);
    EXPECT_EQ(rank->value(), 12);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QStringLiteral("12"));
    const preview::Buffer atTwo = expectedPreview(driver, 2, 12);
    EXPECT_EQ(shown(driver, atTwo), atTwo);

    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.radius, 2);
    // The rank comes back in brightness.
    EXPECT_EQ(dlg.brightness, 12);
}

TEST(PaintingDialog, TheRegionFollowsADragAndCancelReadsNothing)
{
    PreviewDialogDriver driver(500, 400);
    CPaintingDlg dlg;
    driver.open(dlg);
    // Radius 1 and rank 0 make the expected preview quick to work out after the drag.
    driver.releaseSlider(IDC_SLIDER1, 1);
    driver.releaseSlider(IDC_SLIDER2, 0);
    const QRect nav = dlg.NavigatorRect();
    // The press lands near the navigator's lower-left corner and the release lies past its
    // upper-right corner, outside the pane. The region moves off the origin on both axes.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav.height() - 2));
    driver.release(IDC_NAVIGATOR_PANE, QPoint(nav.width() + 20, -20));
    EXPECT_GT(dlg.cropX, 0);
    EXPECT_GT(dlg.cropY, 0);
    const preview::Buffer want = expectedPreview(driver, 1, 0);
    EXPECT_EQ(shown(driver, want), want);
    EXPECT_EQ(driver.pressCancel(), 2);
    // Cancel leaves both values at 0, although the sliders stand at 1 and 0.
    EXPECT_EQ(dlg.radius, 0);
    EXPECT_EQ(dlg.brightness, 0);
}
