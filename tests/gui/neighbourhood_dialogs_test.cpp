// The maximum and minimum brightness dialog: captions, range and start position, its
// preview against its routine after each release or radio click, and the values on OK.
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
    const preview::Buffer region = driver.regionBuffer();
    preview::Buffer out = region;
    preview::max_min::MaxMinPreview(region, out, maximum, radius, shape, region.width, region.height);
    return out;
}

preview::Buffer shown(const PreviewDialogDriver& driver, const preview::Buffer& like)
{
    return driver.paneBuffer(IDC_PREVIEW_PANE, like.width, like.height);
}

QString editText(const dialogs::PreviewDialog& dlg, int id) { return dlg.item<QLineEdit>(id)->text(); }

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
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(dlg.radios[i], dlg.item<QAbstractButton>(kShapeRadios[i]));
            EXPECT_EQ(dlg.radios[i]->isChecked(), i == 0) << i;
        }
        EXPECT_TRUE(dlg.item<QSlider>(IDC_UNUSED_SLIDER1)->isHidden());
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
    const std::vector<Step> steps = {{true, 3}, {false, 2}, {false, 5}, {true, 1}, {false, 8},
                                     {false, 3}, {true, 20}, {false, 6}, {false, 7}, {false, 4}, {false, 1}};
    for (int mode : {0, 1}) {
        PreviewDialogDriver driver(500, 400);
        CMaxMinBrightnessDlg dlg;
        dlg.mode = mode;
        driver.open(dlg);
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
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 3);
    driver.click(IDC_MM_FALLING);
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.radius, 7);
    EXPECT_EQ(dlg.shape, 6);

    CMaxMinBrightnessDlg cancelled;
    cancelled.mode = 0;
    driver.open(cancelled);
    driver.click(IDC_MM_SQUARE);
    EXPECT_EQ(driver.pressCancel(), 2);
    EXPECT_EQ(cancelled.radius, 0);
    EXPECT_EQ(cancelled.shape, -1);
}
