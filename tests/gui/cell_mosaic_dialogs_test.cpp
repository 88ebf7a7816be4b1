// The glass-effect, crystal, twill, chocolate-bar and cylinder dialogs: their openings, the
// panes against their routines, the depth range that follows the bar size, the twill's
// type radios, the cylinder's radios that repaint at once or on request, and the members
// after OK.
#include "dialogs/effects/ChocolateDlg.h"
#include "dialogs/effects/ChocolatePreview.h"
#include "dialogs/effects/CrystalDlg.h"
#include "dialogs/effects/CrystalPreview.h"
#include "dialogs/effects/CylinderDlg.h"
#include "dialogs/effects/CylinderPreview.h"
#include "dialogs/effects/GlassEffectDlg.h"
#include "dialogs/effects/GlassEffectPreview.h"
#include "dialogs/effects/TwillDlg.h"
#include "dialogs/effects/TwillPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace res;
using testing_support::PreviewDialogDriver;
using testing_support::SliderState;
using testing_support::stateOf;

namespace {

// Reads a line edit's text by control id.
QString editText(const dialogs::PreviewDialog& d, int id) { return d.item<QLineEdit>(id)->text(); }
// Reports whether the button with this id is checked.
bool checked(const dialogs::PreviewDialog& d, int id) { return d.item<QAbstractButton>(id)->isChecked(); }

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int, int)>;

// The routine over the region cut from the picture, against what the preview pane shows.
void expectPaneIsRoutine(const PreviewDialogDriver& driver, const Routine& routine)
{
    // The region cut from the picture is the input both to the reference routine and, through the
    // dialog, to the preview pane.
    const preview::Buffer region = driver.regionBuffer();
    // An empty region returns from this helper before the comparisons, which would otherwise hold
    // trivially.
    ASSERT_GT(region.width, 0);
    // The target starts as a copy so it has the region's size.
    preview::Buffer want = region;
    routine(region, want, region.width, region.height);
    // A routine that left the region unchanged could not tell a correct pane from an unpainted
    // one.
    EXPECT_NE(want, region);   // the effect shows
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), want);
}

void expectSliders(const PreviewDialogDriver& driver, const std::vector<std::pair<int, SliderState>>& want)
{
    // The slider id is printed with each failure so a mismatch in a long list can be located.
    for (const auto& [id, state] : want)
        EXPECT_EQ(stateOf(driver, id), state) << "slider " << id;
}

} // namespace

TEST(GlassEffectDialog, OpensAtTenByTenTrianglesAndPreviewsTheCheckedShape)
{
    PreviewDialogDriver driver(400, 300);
    CGlassEffectDlg dlg;
    // shape is -1 until opening reads the checked radio.
    EXPECT_EQ(dlg.shape, -1);
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ガラス効果"));
    // Both size sliders open at 10 in a 3..30 range.
    expectSliders(driver, {{IDC_SLIDER1, {3, 30, 10}}, {IDC_SLIDER2, {3, 30, 10}}});
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT1), QStringLiteral("10"));
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT2), QStringLiteral("10"));
    EXPECT_TRUE(checked(dlg, IDC_GL_TRIANGLE));
    EXPECT_FALSE(checked(dlg, IDC_GL_RHOMBUS));
    EXPECT_FALSE(checked(dlg, IDC_GL_HEXAGON));

    struct Step {
        const char* what;
        std::function<void()> act;
        Routine routine;
    };
    namespace ge = preview::glass_effect;
    // The steps share one dialog, so each routine uses the shape and sizes left by all earlier
    // steps. For example, the hexagon step draws with width 3 from the step before it and length
    // 10 from opening.
    const Step steps[] = {
        {"as opened", [] {}, [](auto& s, auto& t, int w, int h) { ge::TrianglePreview(s, t, 10, 10, w, h); }},
        {"rhombus", [&] { driver.click(IDC_GL_RHOMBUS); },
         [](auto& s, auto& t, int w, int h) { ge::RhombusPreview(s, t, 10, 10, w, h); }},
        {"width released at 3", [&] { driver.releaseSlider(IDC_SLIDER1, 3); },
         [](auto& s, auto& t, int w, int h) { ge::RhombusPreview(s, t, 3, 10, w, h); }},
        {"hexagon", [&] { driver.click(IDC_GL_HEXAGON); },
         [](auto& s, auto& t, int w, int h) { ge::HexagonPreview(s, t, 3, 10, w, h); }},
        {"length released at 24", [&] { driver.releaseSlider(IDC_SLIDER2, 24); },
         [](auto& s, auto& t, int w, int h) { ge::HexagonPreview(s, t, 3, 24, w, h); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        expectPaneIsRoutine(driver, s.routine);
    }
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.width, 3);
    EXPECT_EQ(dlg.length, 24);
    // Shape 2 is the hexagon, the radio clicked last, and the members keep the final slider
    // positions 3 and 24.
    EXPECT_EQ(dlg.shape, 2);
}

TEST(CrystalDialog, OpensFacingUpWithTheOuterTypesHiddenAndPreviewsTheCheckedType)
{
    struct Case {
        const char* what;
        bool down;
    };
    // Each case uses a fresh driver and dialog, so the down radio from one case cannot affect the
    // other.
    for (const Case& c : {Case{"as opened", false}, Case{"down", true}}) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver driver(400, 300);
        CCrystalDlg dlg;
        // type is -1 until opening reads the checked radio.
        EXPECT_EQ(dlg.type, -1);
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("結晶"));
        expectSliders(driver,
                      {{IDC_SLIDER1, {3, 100, 10}}, {IDC_SLIDER2, {0, 255, 100}}, {IDC_SLIDER3, {0, 255, 100}}});
        // Both outer type radios must be hidden, disabled and unchecked at once, so none of them
        // can be the chosen type.
        for (int id : {IDC_CR_TYPE1, IDC_CR_TYPE4}) {
            EXPECT_TRUE(dlg.item<QWidget>(id)->isHidden()) << id;
            EXPECT_FALSE(dlg.item<QWidget>(id)->isEnabled()) << id;
            EXPECT_FALSE(checked(dlg, id)) << id;
        }
        EXPECT_TRUE(checked(dlg, IDC_CR_UP));
        // Shade 37 reaches the routine as 3.7, while light keeps its opening 100.
        driver.releaseSlider(IDC_SLIDER3, 37);
        driver.releaseSlider(IDC_SLIDER1, 6);
        if (c.down)
            driver.click(IDC_CR_DOWN);
        expectPaneIsRoutine(driver, [c](auto& s, auto& t, int w, int h) {
            if (c.down)
                preview::crystal::CrystalDownPreview(s, t, 6, 100, 37 * 0.1, w, h);
            else
                preview::crystal::CrystalUpPreview(s, t, 6, 100, 37 * 0.1, w, h);
        });
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.radius, 6);
        EXPECT_EQ(dlg.light, 100);
        EXPECT_EQ(dlg.shade, 37);
        // type is 0 for up and 1 for down.
        EXPECT_EQ(dlg.type, c.down ? 1 : 0);
    }
}

TEST(TwillDialog, CaptionByModeAndTheTwelveRadiosGiveTheTypeIndexInTheirOrder)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        PreviewDialogDriver driver(400, 300);
        CTwillDlg dlg;
        // mode is set before opening; it picks the caption and is passed unchanged to the preview
        // routine.
        dlg.mode = mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), mode == 0 ? QStringLiteral("縦横組織") : QStringLiteral("斜め組織"));
        expectSliders(driver,
                      {{IDC_SLIDER1, {3, 100, 10}}, {IDC_SLIDER2, {0, 255, 100}}, {IDC_SLIDER3, {0, 255, 100}}});
        EXPECT_TRUE(checked(dlg, IDC_TW_FROM_RIGHT));
        expectPaneIsRoutine(driver, [mode](auto& s, auto& t, int w, int h) {
            // Opening values give radius 10, light 100, shade 100 * 0.1 = 10.0 and type 0.
            preview::twill::TwillPreview(s, t, 10, 100, 100 * 0.1, mode, 0, w, h);
        });
        const int radios[] = {1187, 1062, 1195, 1072, 1060, 1061, 1193, 1194, 1059, 1188, 1073, 1075};
        // Each click is read back with UpdateData(true), so the index i in this array must equal
        // the type the dialog stores for that radio.
        for (int i = 0; i < 12; ++i) {
            dlg.item<QAbstractButton>(radios[i])->click();
            ASSERT_TRUE(dlg.UpdateData(true));
            EXPECT_EQ(dlg.type, i) << "radio " << radios[i];
        }
        // "編目１" scales the shade by 1/255, the others by 0.1.
        driver.releaseSlider(IDC_SLIDER3, 255);
        driver.click(IDC_TW_STITCH1);
        expectPaneIsRoutine(driver, [mode](auto& s, auto& t, int w, int h) {
            // Shade 255 scaled by 1/255 gives 1.0, and this radio's type is 8.
            preview::twill::TwillPreview(s, t, 10, 100, 1.0, mode, 8, w, h);
        });
        driver.click(IDC_TW_FROM_TOP);
        expectPaneIsRoutine(driver, [mode](auto& s, auto& t, int w, int h) {
            // With the from-top radio, type 2 uses the 0.1 scale, so 255 becomes 25.5.
            preview::twill::TwillPreview(s, t, 10, 100, 25.5, mode, 2, w, h);
        });
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.mode, mode);
        EXPECT_EQ(dlg.radius, 10);
        EXPECT_EQ(dlg.shade, 255);
        // The members keep the raw slider value 255 and the last radio's type 2, not the scaled
        // shade.
        EXPECT_EQ(dlg.type, 2);
    }
}

TEST(ChocolateDialog, OpensWithFiftyByFortyBarsAndTheDepthRangeToTwenty)
{
    PreviewDialogDriver driver(400, 300);
    CChocolateDlg dlg;
    // The feed starts at 0 and the direction at -1 until opening sets them from the controls.
    EXPECT_EQ(dlg.feed, 0);
    EXPECT_EQ(dlg.feedDirection, -1);
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("板チョコ"));
    // The depth range 0..20 is half of the smaller bar side, 40.
    expectSliders(driver, {{IDC_SLIDER1, {3, 300, 50}},
                           {IDC_SLIDER2, {3, 300, 40}},
                           {IDC_SLIDER3, {0, 20, 10}},
                           {IDC_SLIDER4, {-255, 255, 50}},
                           {IDC_SLIDER5, {1, 10, 1}}});
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT5), QStringLiteral("50"));
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT6), QStringLiteral("1分の１"));
    EXPECT_TRUE(checked(dlg, IDC_CH_HORIZONTAL));
    EXPECT_FALSE(checked(dlg, IDC_CH_VERTICAL));
    expectPaneIsRoutine(driver, [](auto& s, auto& t, int w, int h) {
        // Arguments are width 50, length 40, depth 10, light/shade 50, feed 1, horizontal true.
        preview::chocolate::PreviewChocolate(s, t, 50, 40, 10, 50, 1, true, w, h);
    });

    driver.releaseSlider(IDC_SLIDER5, 3);
    // The feed edit text changes with the slider, from the 1 form to the 3 form.
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT6), QStringLiteral("3分の１"));
    driver.releaseSlider(IDC_SLIDER4, -80);
    driver.click(IDC_CH_VERTICAL);
    expectPaneIsRoutine(driver, [](auto& s, auto& t, int w, int h) {
        // The vertical radio turns the last flag false; feed 3 and light/shade -80 follow the
        // releases.
        preview::chocolate::PreviewChocolate(s, t, 50, 40, 10, -80, 3, false, w, h);
    });
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.barWidth, 50);
    EXPECT_EQ(dlg.barLength, 40);
    EXPECT_EQ(dlg.depth, 10);
    EXPECT_EQ(dlg.lightShade, -80);
    EXPECT_EQ(dlg.feed, 3);
    EXPECT_EQ(dlg.feedDirection, 1);
}

TEST(ChocolateDialog, TheDepthNeverExceedsHalfTheSmallerSideByMouseOrKeys)
{
    struct Case {
        const char* what;
        std::function<void(PreviewDialogDriver&)> act;
        SliderState depth;
    };
    // Each case starts from opening (50 by 40, depth 10). Width 10 gives a 0..5 range with 10
    // clamped to 5. Thirty Left keys take the length from 40 to 10, which also gives 0..5. Length
    // 300 leaves width 50 as the smaller side, so the range is 0..25 and 10 stays. Ten Right keys
    // take the width to 60, but length 40 still limits the range to 0..20.
    const Case cases[] = {
        {"width released at 10", [](PreviewDialogDriver& d) { d.releaseSlider(IDC_SLIDER1, 10); }, {0, 5, 5}},
        {"length lowered to 10 with arrow keys", [](PreviewDialogDriver& d) { d.pressKey(IDC_SLIDER2, Qt::Key_Left, 30); },
         {0, 5, 5}},
        {"length released at 300, width stays the smaller",
         [](PreviewDialogDriver& d) { d.releaseSlider(IDC_SLIDER2, 300); }, {0, 25, 10}},
        {"width raised by keys widens the range only",
         [](PreviewDialogDriver& d) { d.pressKey(IDC_SLIDER1, Qt::Key_Right, 10); }, {0, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver driver(400, 300);
        CChocolateDlg dlg;
        driver.open(dlg);
        c.act(driver);
        EXPECT_EQ(stateOf(driver, IDC_SLIDER3), c.depth);
        // The routine takes the sliders' actual positions, so the check also covers how keys and
        // releases moved them.
        const int a = driver.slider(IDC_SLIDER1)->value(), b = driver.slider(IDC_SLIDER2)->value();
        expectPaneIsRoutine(driver, [&](auto& s, auto& t, int w, int h) {
            // The depth passed is the clamped position; 50, 1 and true are the opening
            // light/shade, feed and direction.
            preview::chocolate::PreviewChocolate(s, t, a, b, c.depth.pos, 50, 1, true, w, h);
        });
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.depth, c.depth.pos);
        // The rule kept on every path is that twice the depth never exceeds the smaller bar side.
        EXPECT_LE(2 * dlg.depth, std::min(dlg.barWidth, dlg.barLength));
    }
}

TEST(CylinderDialog, OpensWithHundredByFiftyBarsCurvedAcrossTheRows)
{
    PreviewDialogDriver driver(400, 300);
    CCylinderDlg dlg;
    // Both radio members are -1 and the feed is 0 until opening sets them.
    EXPECT_EQ(dlg.feedDirection, -1);
    EXPECT_EQ(dlg.curveDirection, -1);
    EXPECT_EQ(dlg.feed, 0);
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("円筒"));
    expectSliders(driver, {{IDC_SLIDER1, {1, 300, 100}},
                           {IDC_SLIDER2, {1, 300, 50}},
                           {IDC_SLIDER3, {0, 255, 100}},
                           {IDC_SLIDER4, {0, 255, 50}},
                           {IDC_SLIDER5, {1, 10, 1}}});
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT6), QStringLiteral("1分の１"));
    EXPECT_TRUE(checked(dlg, IDC_CY_HORIZONTAL));
    EXPECT_TRUE(checked(dlg, IDC_CY_ROW));
    expectPaneIsRoutine(driver, [](auto& s, auto& t, int w, int h) {
        // Arguments are width 100, length 50, light 100, shade 50 * 0.1 = 5.0, curve 0, feed 1,
        // horizontal true.
        preview::cylinder::PreviewCylinder(s, t, 100, 50, 100, 5.0, 0, 1, true, w, h);
    });
}

TEST(CylinderDialog, VerticalFeedAndColumnCurveRepaintAtOnceTheOthersOnRequest)
{
    PreviewDialogDriver driver(400, 300);
    CCylinderDlg dlg;
    driver.open(dlg);
    driver.releaseSlider(IDC_SLIDER1, 30);
    driver.releaseSlider(IDC_SLIDER2, 20);
    driver.releaseSlider(IDC_SLIDER5, 4);
    EXPECT_EQ(editText(dlg, IDC_VALUE_EDIT6), QStringLiteral("4分の１"));
    struct Step {
        int radio;
        bool atOnce;
        bool horizontal;
        int curve;
    };
    // Vertical feed and column curve repaint during the click, while horizontal and row only queue
    // a repaint. Each step changes one radio from the state the previous step left.
    const Step steps[] = {
        {IDC_CY_VERTICAL, true, false, 0},
        {IDC_CY_COLUMN, true, false, 1},
        {IDC_CY_HORIZONTAL, false, true, 1},
        {IDC_CY_ROW, false, true, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.radio);
        // The pane is captured before the click to prove that a deferred repaint has not drawn
        // anything yet.
        const preview::Buffer before = driver.paneBuffer(IDC_PREVIEW_PANE, 200, 200);
        dlg.item<QAbstractButton>(s.radio)->click();   // no event processing yet
        const Routine routine = [s](auto& src, auto& t, int w, int h) {
            // Width 30, length 20 and feed 4 come from the releases above; light 100 and shade 5.0
            // are the opening values.
            preview::cylinder::PreviewCylinder(src, t, 30, 20, 100, 5.0, s.curve, 4, s.horizontal, w, h);
        };
        if (s.atOnce) {
            EXPECT_FALSE(dlg.RepaintPending());
            expectPaneIsRoutine(driver, routine);
        } else {
            EXPECT_TRUE(dlg.RepaintPending());
            EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, 200, 200), before);
            // Only after the queued repaints run does the pane match the routine.
            driver.runRepaints();
            expectPaneIsRoutine(driver, routine);
        }
    }
    // The last step left horizontal and row checked, so these two clicks set the directions the OK
    // checks below expect.
    driver.click(IDC_CY_COLUMN);
    driver.click(IDC_CY_VERTICAL);
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.cylinderWidth, 30);
    EXPECT_EQ(dlg.cylinderLength, 20);
    EXPECT_EQ(dlg.light, 100);
    EXPECT_EQ(dlg.shade, 50);
    EXPECT_EQ(dlg.feed, 4);
    // feedDirection 1 and curveDirection 1 match vertical feed and column curve.
    EXPECT_EQ(dlg.feedDirection, 1);
    EXPECT_EQ(dlg.curveDirection, 1);
}
