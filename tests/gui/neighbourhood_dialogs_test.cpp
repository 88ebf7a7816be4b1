// The maximum and minimum brightness and Japanese paper dialogs: captions, ranges and start
// positions, their previews against their routines after each release or radio click, the
// rank that follows the radius, and the values returned on OK.
#include "dialogs/tone/JapanesePaperDlg.h"
#include "dialogs/tone/JapanesePaperPreview.h"
#include "dialogs/tone/MaxMinBrightnessDlg.h"
#include "dialogs/tone/MaxMinBrightnessPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// The routine run over the region cut from the picture.
preview::Buffer expectedMaxMin(const PreviewDialogDriver& driver, bool maximum, int radius, int shape)
{
    // The output starts as a copy of the region, so any pixel the routine leaves alone keeps the
    // region's value.
    const preview::Buffer region = driver.regionBuffer();
    preview::Buffer out = region;
    preview::max_min::MaxMinPreview(region, out, maximum, radius, shape, region.width, region.height);
    return out;
}

preview::Buffer expectedWashi(const PreviewDialogDriver& driver, int radius, int rank, int roughness)
{
    const preview::Buffer region = driver.regionBuffer();
    preview::Buffer out = region;
    preview::washi::WashiPreview(region, out, radius, rank, roughness, region.width, region.height);
    return out;
}

// Reads the preview pane at the size of the expected buffer, so the two compare byte for byte.
preview::Buffer shown(const PreviewDialogDriver& driver, const preview::Buffer& like)
{
    return driver.paneBuffer(IDC_PREVIEW_PANE, like.width, like.height);
}

QString editText(const dialogs::PreviewDialog& dlg, int id) { return dlg.item<QLineEdit>(id)->text(); }

// Ordered by shape index: radio i sends shape i to the routine, e.g. IDC_MM_FALLING is index 6 and
// the circle, the default, is 0.
constexpr int kShapeRadios[9] = {IDC_MM_CIRCLE,   IDC_MM_SQUARE, IDC_MM_DIAMOND,
                                 IDC_MM_HORIZONTAL, IDC_MM_VERTICAL, IDC_MM_RISING,
                                 IDC_MM_FALLING,  IDC_MM_CROSS,  IDC_MM_DIAGONAL_CROSS};

} // namespace

// ---- maximum and minimum brightness

TEST(MaxMinBrightnessDialog, OpensWithTheModesCaptionRadiusTenAndTheCircle)
{
    struct Case {
        int mode;
        const char* caption;
    };
    for (const Case& c : {Case{0, "明るさの最大値"}, Case{1, "明るさの最小値"}}) {
        PreviewDialogDriver driver(300, 240);
        CMaxMinBrightnessDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        const QSlider* s = dlg.item<QSlider>(IDC_SLIDER1);
        EXPECT_EQ(s->minimum(), 1);
        EXPECT_EQ(s->maximum(), 20);
        EXPECT_EQ(s->value(), 10);
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("10"));
        EXPECT_EQ(dlg.item<QAbstractButton>(IDC_MM_CIRCLE)->text(), QStringLiteral("円形"));
        // The dialog's radios array holds the same buttons in this order, and on opening only the
        // circle is checked.
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(dlg.radios[i], dlg.item<QAbstractButton>(kShapeRadios[i]));
            EXPECT_EQ(dlg.radios[i]->isChecked(), i == 0) << i;
        }
        EXPECT_TRUE(dlg.item<QSlider>(IDC_UNUSED_SLIDER1)->isHidden());
        // The first preview must already be the routine at radius 10 and the circle.
        const preview::Buffer want = expectedMaxMin(driver, c.mode == 0, 10, 0);
        EXPECT_EQ(shown(driver, want), want) << c.mode;
    }
}

TEST(MaxMinBrightnessDialog, PreviewAfterEachReleaseOrRadioClickIsTheRoutineOverTheRegion)
{
    // Each step is a release of the radius or a click on a shape radio.
    struct Step {
        bool release;
        int value;   // the radius released, or the shape clicked
    };
    // Each step changes only the radius or only the shape and carries the other forward; after
    // {true, 3} and {false, 2} the preview must match radius 3 with shape 2.
    const std::vector<Step> steps = {{true, 3}, {false, 2}, {false, 5}, {true, 1}, {false, 8},
                                     {false, 3}, {true, 20}, {false, 6}, {false, 7}, {false, 4}, {false, 1}};
    for (int mode : {0, 1}) {
        PreviewDialogDriver driver(500, 400);
        CMaxMinBrightnessDlg dlg;
        dlg.mode = mode;
        driver.open(dlg);
        // The dialog's starting values, kept in step with each release or click.
        int radius = 10, shape = 0;
        for (const Step& s : steps) {
            if (s.release) {
                radius = s.value;
                driver.releaseSlider(IDC_SLIDER1, radius);
            } else {
                shape = s.value;
                driver.click(kShapeRadios[shape]);
            }
            const preview::Buffer want = expectedMaxMin(driver, mode == 0, radius, shape);
            EXPECT_EQ(shown(driver, want), want) << "mode " << mode << " radius " << radius << " shape " << shape;
        }
        // Dragged to the top-right corner of the picture, the region follows.
        const QRect nav = dlg.NavigatorRect();
        // Pressed near the navigator's bottom-left and released beyond its top-right, so the crop
        // origin must move off zero on both axes and the preview must follow.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav.height() - 2));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(nav.width() + 20, -20));
        EXPECT_GT(dlg.cropX, 0);
        EXPECT_GT(dlg.cropY, 0);
        const preview::Buffer want = expectedMaxMin(driver, mode == 0, radius, shape);
        EXPECT_EQ(shown(driver, want), want) << "mode " << mode << " moved";
    }
}

TEST(MaxMinBrightnessDialog, OkReturnsRadiusAndShape)
{
    PreviewDialogDriver driver(100, 80);
    CMaxMinBrightnessDlg dlg;
    dlg.mode = 1;
    driver.open(dlg);
    // Three left presses from 10 leave radius 7; the falling radio is shape 6.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 3);
    driver.click(IDC_MM_FALLING);
    // OK returns 1 and cancel 2.
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.radius, 7);
    EXPECT_EQ(dlg.shape, 6);

    CMaxMinBrightnessDlg cancelled;
    cancelled.mode = 0;
    driver.open(cancelled);
    driver.click(IDC_MM_SQUARE);
    EXPECT_EQ(driver.pressCancel(), 2);
    // Though the square radio was clicked, a cancelled dialog keeps radius 0 and shape -1: the
    // values are written only on OK.
    EXPECT_EQ(cancelled.radius, 0);
    EXPECT_EQ(cancelled.shape, -1);
}

// ---- Japanese paper

TEST(JapanesePaperDialog, RoughnessRangeFollowsThePicturesLargerSide)
{
    // A tenth of the larger side, from 2; the start a tenth of that, brought into the range.
    struct Case {
        int w, h;
        PreviewDialogDriver::Document document;
        int high, start;
    };
    const auto picture = PreviewDialogDriver::Document::WithPicture;
    // The maximum is a tenth of the larger side, at least 2; the start is a tenth of that, at
    // least 2. For 400 × 300: 40 and 4; for 250 × 90: 25 and 2; for 10 × 10 the tenth, 1, is
    // raised to 2.
    const Case cases[] = {
        {400, 300, picture, 40, 4},
        {300, 1000, picture, 100, 10},
        {250, 90, picture, 25, 2},
        {25, 5, picture, 2, 2},
        {10, 10, picture, 2, 2},
        {0, 0, PreviewDialogDriver::Document::WithoutPicture, 2, 2},
    };
    for (const Case& c : cases) {
        PreviewDialogDriver driver(c.w, c.h, c.document);
        CJapanesePaperDlg dlg;
        driver.open(dlg);
        const QSlider* s = dlg.item<QSlider>(IDC_SLIDER3);
        EXPECT_EQ(s->minimum(), 2) << c.w << " × " << c.h;
        EXPECT_EQ(s->maximum(), c.high) << c.w << " × " << c.h;
        EXPECT_EQ(s->value(), c.start) << c.w << " × " << c.h;
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT3), QString::number(c.start)) << c.w << " × " << c.h;
        // The case without a picture has no preview to compare.
        if (driver.picture()) {
            const preview::Buffer want = expectedWashi(driver, 3, 24, c.start);
            EXPECT_EQ(shown(driver, want), want) << c.w << " × " << c.h;
        }
    }
}

TEST(JapanesePaperDialog, TheHiddenRankFollowsEveryChangeOfTheRadius)
{
    PreviewDialogDriver driver(400, 300);
    CJapanesePaperDlg dlg;
    driver.open(dlg);
    const QSlider* radius = dlg.item<QSlider>(IDC_SLIDER1);
    const QSlider* rank = dlg.item<QSlider>(IDC_SLIDER2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("和紙"));
    EXPECT_EQ(radius->minimum(), 1);
    EXPECT_EQ(radius->maximum(), 7);
    EXPECT_EQ(radius->value(), 3);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("3"));
    EXPECT_TRUE(rank->isHidden());
    EXPECT_TRUE(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->isHidden());
    EXPECT_EQ(rank->minimum(), 0);
    // At radius 3 the window is (2 * 3 + 1)² = 49 values, so the rank runs 0 to 48 and starts at
    // the median index 24.
    EXPECT_EQ(rank->maximum(), 48);
    EXPECT_EQ(rank->value(), 24);
    preview::Buffer want = expectedWashi(driver, 3, 24, 4);
    EXPECT_EQ(shown(driver, want), want);

    // Released at 7: the window holds 225 values and the rank is their median.
    driver.releaseSlider(IDC_SLIDER1, 7);
    // At radius 7: 15² = 225 values, maximum 224, median 112.
    EXPECT_EQ(rank->maximum(), 224);
    EXPECT_EQ(rank->value(), 112);
    want = expectedWashi(driver, 7, 112, 4);
    EXPECT_EQ(shown(driver, want), want);

    // Released back at 3, then moved to 1 with the arrow keys: the rank and the preview
    // follow at once.
    driver.releaseSlider(IDC_SLIDER1, 3);
    const preview::Buffer atThree = expectedWashi(driver, 3, 24, 4);
    EXPECT_EQ(shown(driver, atThree), atThree);
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 2);
    EXPECT_EQ(radius->value(), 1);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("1"));
    // At radius 1: 3² = 9 values, maximum 8, median 4; arrow keys update the rank at once, with no
    // release.
    EXPECT_EQ(rank->maximum(), 8);
    EXPECT_EQ(rank->value(), 4);
    const preview::Buffer atOne = expectedWashi(driver, 1, 4, 4);
    EXPECT_EQ(shown(driver, atOne), atOne);
    // A roughness release changes only the roughness; the radius and rank stay at 1 and 4.
    driver.releaseSlider(IDC_SLIDER3, 9);
    want = expectedWashi(driver, 1, 4, 9);
    EXPECT_EQ(shown(driver, want), want);

    // OK returns the radius, the median rank and the roughness.
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.radius, 1);
    EXPECT_EQ(dlg.rank, 4);
    EXPECT_EQ(dlg.roughness, 9);
}
