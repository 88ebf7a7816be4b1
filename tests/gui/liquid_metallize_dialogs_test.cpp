// The liquid and metallize dialogs: captions, labels, ranges and value texts by mode, the
// panes against the filters their commands run (or the molten-metal routine, whose edges
// differ from the filter's) over the region, and the members after OK.
#include "core/RecordingHost.h"
#include "dialogs/effects/LiquidDlg.h"
#include "dialogs/effects/LiquidPreview.h"
#include "dialogs/effects/MetallizeDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// Larger than either preview pane, so the region fills the pane.
constexpr int kPictureW = 320;
constexpr int kPictureH = 260;

// Reads the current text of the value field with this id.
QString editText(const dialogs::PreviewDialog& d, int id) { return d.item<QLineEdit>(id)->text(); }
QString labelText(const dialogs::PreviewDialog& d, int id) { return d.item<QLabel>(id)->text(); }

// What a filter makes of the region taken as a whole picture (its top row on top).
preview::Buffer filtered(const preview::Buffer& region, const std::function<void(CQvImage&)>& filter)
{
    // The recording host is installed for the filter's run only, so whatever the filter reports to
    // the host goes there and is dropped.
    core::RecordingHost quiet;
    core::ScopedHost scoped(quiet);
    // A black picture of the region's size, filled row by row below.
    CQvImage pic(region.width, region.height, 0, 0, 0);
    pic.EnsurePixels();
    // The picture stores rows bottom-up, so the region's row y goes to stored row height − 1 − y,
    // keeping the region's top row on top.
    for (int y = 0; y < region.height; ++y)
        std::copy(region.pixel(0, y), region.pixel(0, y) + size_t(region.width) * 3,
                  pic.pixels + size_t(region.height - 1 - y) * pic.Stride());
    // Committing to the base gives filters that read the base the same starting pixels.
    pic.CommitToBase();
    filter(pic);
    preview::Buffer out(region.width, region.height);
    // The rows are flipped back the same way, so the result compares directly with the pane.
    for (int y = 0; y < region.height; ++y) {
        const uint8_t* row = pic.pixels + size_t(region.height - 1 - y) * pic.Stride();
        std::copy(row, row + size_t(region.width) * 3, out.pixel(0, y));
    }
    return out;
}

preview::Buffer shownRegion(const PreviewDialogDriver& driver)
{
    // The pane is read at the region's size, so it compares pixel for pixel with buffers built
    // from the region.
    const core::Rect r = driver.region();
    return driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height());
}

} // namespace

TEST(LiquidDialog, OpensByModeWithEachSliderAtItsMinimum)
{
    struct Case {
        int mode;
        const char* caption;
        const char* softnessLabel;
        int low1, high1, low2, high2;
        const char* shown1;
        const char* shown2;
    };
    // The value texts show the slider less an offset: mode 0's gloss minimum 10 shows "0", and
    // mode 2's minimum 31 and 30 show "1" and "0".
    const Case cases[] = {
        {0, "溶けた金属（グレー）", "やわらかさ", 1, 5, 10, 70, "1", "0"},
        {1, "溶けた金属（カラー）", "やわらかさ", 1, 5, 10, 70, "1", "0"},
        {2, "イラスト", "効果", 31, 150, 30, 70, "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver;
        CLiquidDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(labelText(dlg, IDC_LQ_SOFTNESS_LABEL), QString::fromUtf8(c.softnessLabel));
        EXPECT_EQ(labelText(dlg, IDC_LQ_GLOSS_LABEL), QStringLiteral("光沢"));
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->minimum(), c.low1);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->maximum(), c.high1);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->value(), c.low1);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->minimum(), c.low2);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->maximum(), c.high2);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->value(), c.low2);
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QString::fromUtf8(c.shown1));
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QString::fromUtf8(c.shown2));
        // Opening the dialog leaves the crop origin at zero.
        EXPECT_EQ(dlg.cropX, 0);
        EXPECT_EQ(dlg.cropY, 0);
    }

    // Another mode keeps the template's caption and labels, and shows the positions.
    PreviewDialogDriver driver;
    CLiquidDlg other;
    // Mode 5 is none of the three known modes.
    other.mode = 5;
    driver.open(other);
    EXPECT_EQ(other.windowTitle(), QStringLiteral("液体"));
    EXPECT_EQ(labelText(other, IDC_LQ_SOFTNESS_LABEL), QStringLiteral("やわらかさ"));
    // With no offset for this mode, the value text is the slider position itself.
    driver.releaseSlider(IDC_SLIDER2, 40);
    EXPECT_EQ(editText(other, IDC_VALUE_EDIT2), QStringLiteral("40"));
}

TEST(LiquidDialog, ValueTextsFollowTheSlidersLessTheModesOffsets)
{
    struct Case {
        int mode;
        int softness, gloss;
        const char* shown1;
        const char* shown2;
    };
    // Offsets traced: mode 0 gloss 70 − 10 = 60; mode 2 softness 150 − 30 = 120 and gloss 70 − 30
    // = 40; 32 and 31 give 2 and 1.
    const Case cases[] = {
        {0, 5, 70, "5", "60"},
        {1, 3, 45, "3", "35"},
        {2, 150, 70, "120", "40"},
        {2, 32, 31, "2", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver;
        CLiquidDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER1, c.softness);
        driver.releaseSlider(IDC_SLIDER2, c.gloss);
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QString::fromUtf8(c.shown1));
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QString::fromUtf8(c.shown2));
        // Arrow keys move the value text too.
        driver.pressKey(IDC_SLIDER2, Qt::Key_Left);
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QString::number(QString::fromUtf8(c.shown2).toInt() - 1));
    }
}

TEST(LiquidDialog, PaneShowsTheModesPreviewOfTheRegion)
{
    struct Case {
        int mode;
        int softness, gloss;
    };
    // Both ends of each range plus an in-between illustration case.
    const Case cases[] = {{0, 1, 10}, {0, 5, 70}, {1, 2, 40}, {2, 31, 30}, {2, 150, 70}, {2, 77, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.softness << ", " << c.gloss);
        PreviewDialogDriver driver(kPictureW, kPictureH);
        CLiquidDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER1, c.softness);
        driver.releaseSlider(IDC_SLIDER2, c.gloss);
        const preview::Buffer region = driver.regionBuffer();
        // A tiny region would make the corner and centre checks below meaningless.
        ASSERT_GT(region.width, 10);
        ASSERT_GT(region.height, 10);
        // Gloss maps to strength as in the commands: 80 − 70 = 10.
        const int strength = 80 - c.gloss;
        preview::Buffer want;
        if (c.mode == 2) {
            want = filtered(region, [&](CQvImage& p) { p.Illustration(strength, c.softness); });
        } else {
            // want starts as a copy of the region, and PreviewMoltenMetal writes its result into
            // it.
            want = region;
            preview::liquid::PreviewMoltenMetal(region, want, c.mode == 0, c.softness, strength, region.width,
                                                region.height);
        }
        const preview::Buffer shown = shownRegion(driver);
        EXPECT_EQ(shown, want);
        if (c.mode == 0) {
            // The grey molten preview must give equal channels inside the region.
            const uint8_t* inside = shown.pixel(region.width / 2, region.height / 2);
            EXPECT_EQ(inside[0], inside[1]);
            EXPECT_EQ(inside[1], inside[2]);
        }
        if (c.mode != 2) {
            // In both molten modes the pixel at (4, 4) must be pure white.
            const uint8_t* corner = shown.pixel(4, 4);
            EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2]}), (std::vector<int>{255, 255, 255}));
        }
    }
}

TEST(LiquidDialog, OkReadsBothSlidersAndCancelNothing)
{
    {
        PreviewDialogDriver driver;
        CLiquidDlg dlg;
        dlg.mode = 2;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER1, 99);
        driver.releaseSlider(IDC_SLIDER2, 61);
        // OK returns 1 and copies both slider positions, unchanged by the offsets, into the
        // members.
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.softness, 99);
        EXPECT_EQ(dlg.gloss, 61);
    }
    {
        PreviewDialogDriver driver;
        CLiquidDlg dlg;
        dlg.mode = 0;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER1, 4);
        // Cancel returns 2 and leaves both members at their initial zero.
        EXPECT_EQ(driver.pressCancel(), 2);
        EXPECT_EQ(dlg.softness, 0);
        EXPECT_EQ(dlg.gloss, 0);
    }
}

TEST(MetallizeDialog, CaptionByModeAndGlossFromTen)
{
    struct Case {
        int mode;
        const char* caption;
    };
    // Modes other than 0 and 1, including -1, fall back to the generic caption.
    const Case cases[] = {{1, "金属（グレー）"}, {0, "金属（カラー）"}, {3, "金属化"}, {-1, "金属化"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver;
        CMetallizeDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->minimum(), 10);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->maximum(), 70);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->value(), 10);
        // The value text shows the gloss less 10: 10 shows "0", 70 shows "60".
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("0"));
        driver.releaseSlider(IDC_SLIDER1, 70);
        EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("60"));
        driver.releaseSlider(IDC_SLIDER1, 33);
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.gloss, 33);
    }
}

TEST(MetallizeDialog, PaneIsTheMetalFilterOfTheRegion)
{
    struct Case {
        int mode;
        int gloss;
    };
    const Case cases[] = {{1, 10}, {1, 70}, {0, 10}, {0, 70}, {0, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", gloss " << c.gloss);
        PreviewDialogDriver driver(kPictureW, kPictureH);
        CMetallizeDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        // The slider already opens at 10, so it is only moved for the other cases.
        if (c.gloss != 10)
            driver.releaseSlider(IDC_SLIDER1, c.gloss);
        const int strength = 80 - c.gloss;
        // Mode 1 is grey; every other mode is expected to run the colour filter.
        const preview::Buffer want = filtered(driver.regionBuffer(), [&](CQvImage& p) {
            if (c.mode == 1)
                p.MetalGray(strength);
            else
                p.MetalColor(strength);
        });
        const preview::Buffer shown = shownRegion(driver);
        EXPECT_EQ(shown, want);
        if (c.gloss == 70) {
            // At gloss 70, strength 10, every byte of the pane stays between 219 and 255.
            const auto [lo, hi] = std::minmax_element(shown.bytes.begin(), shown.bytes.end());
            EXPECT_GE(*lo, 219);
            EXPECT_LE(*hi, 255);
        }
    }
}
