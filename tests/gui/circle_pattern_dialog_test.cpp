// The circle pattern dialog: captions and hidden controls per mode, the radius range that
// follows the interval, the light position's names, the background colour kept in the
// profile, the preview and the members read back on OK.
#include "dialogs/effects/CirclePatternDlg.h"
#include "dialogs/effects/CirclePatternPreview.h"
#include "platform/Profile.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// Returns the slider's bounds as one pair, so a whole range can be checked with a single
// comparison.
std::pair<int, int> range(QSlider* s) { return {s->minimum(), s->maximum()}; }

QRgb swatchInside(const PreviewDialogDriver& driver)
{
    // Reads the swatch pane as it is painted on screen, not the dialog's colour members.
    const QImage s = driver.paneImage(IDC_COLOR_SWATCH);
    // Only the centre pixel is sampled, and it is compared with the expected background colour.
    return s.pixel(s.width() / 2, s.height() / 2);
}

// The mode's routine over the region cut from the picture, as the sliders stand.
preview::Buffer expected(const PreviewDialogDriver& driver, const CCirclePatternDlg& dlg)
{
    // The region cut from the picture is both the input and the starting content of the result.
    // Any mode not in the switch therefore comes back as an unchanged copy.
    const preview::Buffer source = driver.regionBuffer();
    preview::Buffer want = source;
    const int w = source.width, h = source.height;
    // The slider positions are read straight from the widgets. SLIDER1 is the interval, SLIDER2
    // the radius, SLIDER3 and SLIDER4 the values passed as b and s, and SLIDER5 the light
    // position.
    const int a = dlg.item<QSlider>(IDC_SLIDER1)->value(), r = dlg.item<QSlider>(IDC_SLIDER2)->value();
    const int b = dlg.item<QSlider>(IDC_SLIDER3)->value(), s = dlg.item<QSlider>(IDC_SLIDER4)->value();
    const int l = dlg.item<QSlider>(IDC_SLIDER5)->value();
    // The radius as a fraction of the interval. The start positions give 16 / 20 = 0.8.
    const double ratio = double(r) / a;
    const uint8_t red = dlg.backRed, green = dlg.backGreen, blue = dlg.backBlue;
    namespace cp = preview::circle_pattern;
    // Modes 0 to 4 pass the interval and the ratio. Modes 5 and 6 pass the radius, a fixed ratio
    // of 1.1 and light 0, which matches the interval and light rows being hidden in those modes.
    // Mode 3 is the only one given no background colour.
    switch (dlg.mode) {
    case 0: cp::DiscPreview(source, want, a, ratio, red, green, blue, w, h); break;
    case 1: cp::SpherePreview(source, want, a, s, b, ratio, red, green, blue, l, w, h); break;
    case 2: cp::PatternedSpherePreview(source, want, a, s, b, ratio, red, green, blue, l, w, h); break;
    case 3: cp::RaisedRoundPreview(source, want, a, s, b, ratio, w, h); break;
    case 4: cp::PatternedDiscPreview(source, want, a, ratio, red, green, blue, w, h); break;
    case 5: cp::SpherePreview(source, want, r, s, b, 1.1, red, green, blue, 0, w, h); break;
    // The honeycomb with the picture shows the patterned sphere lit from the centre.
    case 6: cp::PatternedSpherePreview(source, want, r, s, b, 1.1, red, green, blue, 0, w, h); break;
    }
    return want;
}

preview::Buffer shown(const PreviewDialogDriver& driver)
{
    const preview::Buffer region = driver.regionBuffer();
    // Reads the preview pane at the region's own width and height, so it can be compared buffer to
    // buffer with expected().
    return driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height);
}

} // namespace

TEST(CirclePatternDialog, EachModeSetsCaptionHiddenControlsAndRanges)
{
    // Control ids grouped by the modes that hide them: the shading rows, the light row, the colour
    // button with its swatch, and the interval row.
    const std::set<int> shading{IDC_LABEL3, IDC_SLIDER3, IDC_VALUE_EDIT3, IDC_LABEL4, IDC_SLIDER4, IDC_VALUE_EDIT5};
    const std::set<int> light{IDC_LABEL6, IDC_SLIDER5, IDC_VALUE_EDIT6};
    const std::set<int> colour{IDC_CP_COLOR_BUTTON, IDC_LABEL5, IDC_COLOR_SWATCH};
    const std::set<int> intervalRow{IDC_LABEL2, IDC_SLIDER1, IDC_VALUE_EDIT1};
    const auto join = [](std::initializer_list<std::set<int>> sets) {
        std::set<int> all;
        for (const auto& s : sets)
            all.insert(s.begin(), s.end());
        return all;
    };
    struct Case {
        int mode;
        const char* caption;
        std::set<int> hidden;
        std::pair<int, int> radiusRange;
    };
    // The expected radius maximum follows the interval. At the start interval of 20 it is 18. In
    // the honeycomb modes the interval row is hidden and the range is 4 to 100.
    const std::vector<Case> cases{
        {0, "円板", join({shading, light}), {4, 18}},
        {1, "球", {}, {4, 18}},
        {2, "柄入りの球", {}, {4, 18}},
        {3, "丸く盛上げる", join({colour, light}), {4, 18}},
        {4, "柄入りの円板", join({shading, light}), {4, 18}},
        {5, "蜂の巣", join({intervalRow, colour, light}), {4, 100}},
        {6, "柄入りの蜂の巣", join({intervalRow, colour, light}), {4, 100}},
    };
    // Every id checked for visibility. The radius row is visible in every case.
    const std::set<int> every = join({shading, light, colour, intervalRow, {IDC_LABEL1, IDC_SLIDER2, IDC_VALUE_EDIT2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver(200, 150);
        CCirclePatternDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        // A control must be visible exactly when its id is not in the case's hidden set.
        for (const int id : every)
            EXPECT_EQ(dlg.item<QWidget>(id)->isVisible(), !c.hidden.count(id)) << id;
        EXPECT_EQ(range(driver.slider(IDC_SLIDER2)), c.radiusRange);
        // The start positions are the same in every mode, including on controls that are hidden.
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->value(), 16);
        EXPECT_EQ(range(driver.slider(IDC_SLIDER1)), std::pair(5, 100));
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->value(), 20);
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->value(), 50);
        EXPECT_EQ(driver.slider(IDC_SLIDER4)->value(), 5);
        EXPECT_EQ(range(driver.slider(IDC_SLIDER5)), std::pair(0, 6));
        EXPECT_EQ(driver.slider(IDC_SLIDER5)->tickInterval(), 1);
        // The preview is already the mode's routine as soon as the dialog opens, before any slider
        // moves.
        EXPECT_EQ(shown(driver), expected(driver, dlg));
        driver.pressCancel();
    }
}

TEST(CirclePatternDialog, RadiusRangeFollowsTheIntervalByMouseAndKeyboard)
{
    PreviewDialogDriver driver(200, 150);
    CCirclePatternDlg dlg;
    dlg.mode = 1;
    driver.open(dlg);
    QSlider* radius = driver.slider(IDC_SLIDER2);
    // An interval of 5 shrinks the radius range to 4 to 4, so the start radius of 16 is pulled
    // down to 4.
    driver.releaseSlider(IDC_SLIDER1, 5);
    EXPECT_EQ(range(radius), std::pair(4, 4));
    EXPECT_EQ(radius->value(), 4);
    driver.releaseSlider(IDC_SLIDER1, 100);
    // The expected maxima fit the interval × 0.92 rounded down: 20 → 18, 100 → 92, 98 → 90, 96 →
    // 88, with 4 as the floor.
    EXPECT_EQ(range(radius), std::pair(4, 92));
    EXPECT_EQ(shown(driver), expected(driver, dlg));
    // The radius is set to 90 so that the second key step below has to shrink it.
    driver.releaseSlider(IDC_SLIDER2, 90);
    // Arrow keys: 100 → 98 gives 4 .. 90, 98 → 96 gives 4 .. 88 and pulls the radius in.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 2);
    EXPECT_EQ(driver.slider(IDC_SLIDER1)->value(), 98);
    // A maximum of 90 still holds a radius of 90, so only the range changes at this step.
    EXPECT_EQ(range(radius), std::pair(4, 90));
    driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 2);
    EXPECT_EQ(range(radius), std::pair(4, 88));
    EXPECT_EQ(radius->value(), 88);
    driver.pressCancel();
}

TEST(CirclePatternDialog, LightPositionShowsItsName)
{
    PreviewDialogDriver driver(200, 150);
    CCirclePatternDlg dlg;
    dlg.mode = 2;
    driver.open(dlg);
    // Indexed by slider position 0 to 6, matching the light slider's range checked in the first
    // test.
    const char* names[] = {"中央", "左上", "上", "右上", "右下", "下", "左下"};
    for (int p = 0; p <= 6; ++p) {
        SCOPED_TRACE(p);
        // Each position must put its name in the edit and also change the preview.
        driver.releaseSlider(IDC_SLIDER5, p);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT6)->text(), QString::fromUtf8(names[p]));
        EXPECT_EQ(shown(driver), expected(driver, dlg));
    }
    driver.pressCancel();
}

TEST(CirclePatternDialog, BackgroundColourLivesInTheProfile)
{
    const QString section = QStringLiteral("color"), key = QStringLiteral("CircleNew");
    PreviewDialogDriver driver(200, 150);
    {
        CCirclePatternDlg dlg;
        dlg.mode = 0;
        driver.open(dlg);
        // Black by default.
        EXPECT_EQ(dlg.backColor, 0u);
        EXPECT_EQ(swatchInside(driver), qRgb(0, 0, 0));
        // The queued answer is taken by the colour prompt that the button opens.
        driver.prompts.colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
        driver.click(IDC_CP_COLOR_BUTTON);
        // The prompt opens on the current background colour.
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(0, 0, 0));
        // Red is kept in the low byte and blue in the high byte: (0x12, 0x34, 0x56) is stored as
        // 0x563412. The profile and backColor use the same layout, and the three channel members
        // hold the bytes split apart.
        EXPECT_EQ(platform::Profile::getInt(section, key, 0), 0x563412);
        EXPECT_EQ(std::tuple(dlg.backColor, dlg.backRed, dlg.backGreen, dlg.backBlue),
                  std::tuple(0x563412u, uint8_t(0x12), uint8_t(0x34), uint8_t(0x56)));
        EXPECT_EQ(swatchInside(driver), qRgb(0x12, 0x34, 0x56));
        EXPECT_EQ(shown(driver), expected(driver, dlg));
        // Another dialog writes the profile meanwhile; a cancelled choice keeps the value re-read.
        platform::Profile::writeInt(section, key, 0x0000FF);
        // No answer is queued, so this prompt is the cancelled choice the comment above describes.
        driver.click(IDC_CP_COLOR_BUTTON);
        // The prompt opens on the value written to the profile meanwhile. In the low-byte-red
        // layout, 0x0000FF is pure red.
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(0xFF, 0, 0));
        EXPECT_EQ(dlg.backColor, 0x0000FFu);
        EXPECT_EQ(std::tuple(dlg.backRed, dlg.backGreen, dlg.backBlue), std::tuple(uint8_t(0xFF), uint8_t(0), uint8_t(0)));
        driver.pressCancel();
    }
    // The second dialog opens in another mode and still reads the value the first dialog left in
    // the profile.
    CCirclePatternDlg next;
    next.mode = 1;
    driver.open(next);
    EXPECT_EQ(next.backColor, 0x0000FFu);
    driver.pressCancel();
}

TEST(CirclePatternDialog, OkReturnsTheMembers)
{
    struct Case {
        int mode;
        int interval, radius, brightness, shade, light;
    };
    const std::vector<Case> cases{
        {1, 40, 30, 70, 9, 3},
        {6, 20, 55, 10, 2, 0},   // hidden controls keep their start positions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver(200, 150);
        CCirclePatternDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        // The interval and light rows are hidden in modes 5 and 6, so only modes below 5 move
        // them.
        if (c.mode < 5)
            driver.releaseSlider(IDC_SLIDER1, c.interval);
        driver.releaseSlider(IDC_SLIDER2, c.radius);
        driver.releaseSlider(IDC_SLIDER3, c.brightness);
        driver.releaseSlider(IDC_SLIDER4, c.shade);
        if (c.mode < 5)
            driver.releaseSlider(IDC_SLIDER5, c.light);
        EXPECT_EQ(shown(driver), expected(driver, dlg));
        // A return of 1 means the dialog was accepted. The members are then checked against the
        // positions set above.
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(std::tuple(dlg.interval, dlg.radius, dlg.brightness, dlg.shade, dlg.lightPosition),
                  std::tuple(c.interval, c.radius, c.brightness, c.shade, c.light));
    }
}
