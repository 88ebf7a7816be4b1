// The two-colour and button dialogs: the two-colour mode table, the remembered colours,
// the fitted pane and its previews after each release or radio click, the values
// returned on OK.
#include "core/Color.h"
#include "dialogs/effects/ButtonEffectDlg.h"
#include "dialogs/effects/ButtonEffectPreview.h"
#include "dialogs/tone/TwoColorDlg.h"
#include "dialogs/tone/TwoColorPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace res;
using testing_support::PreviewDialogDriver;
namespace tc = preview::two_color;

namespace {

// Which control groups a mode shows; the loop at 849 turns each value into the shown and hidden id
// sets.
enum class Shown { ColoursOnly, All, Colour2AndSlider };

// One value per preview routine family; expectedPreview picks the black- or white-base variant.
enum class Kind {
    TwoColor,
    LeftRight,
    TopBottom,
    Circle,
    Sides,
    UpDown,
    Corner,
    FadeRight,
    FadeDown,
    FadeCircle,
    FadeLeft,
    FadeUp,
};

// What a dialog of the given mode must preview, with the centre in pane pixels.
struct Preview {
    Kind kind;
    // "w/2" style centres: 0 the left or top edge, 1 the middle, 2 the pane's width or height.
    int centreX = 0, centreY = 0;
};

// Computes what the pane must show by running the same routine over the scaled copy. TwoColor uses
// no bias or base, the fades take only colour 2, and the gradations pick their Black or White
// variant by blackBase and get nullptr as their last argument.
preview::Buffer expectedPreview(const preview::Buffer& copy, const Preview& p, bool blackBase, uint32_t c1,
                                uint32_t c2, double bias)
{
    const int w = copy.width, h = copy.height;
    // Integer maths on the copy's size: with w = 90, centreX 1 gives px = 45 and centreX 2 gives
    // px = 90, the far edge.
    const int px = w * p.centreX / 2, py = h * p.centreY / 2;
    preview::Buffer out = copy;
    switch (p.kind) {
    case Kind::TwoColor: tc::PreviewTwoColor(copy, out, c1, c2, w, h); break;
    case Kind::LeftRight:
        (blackBase ? tc::PreviewLeftRightBlack : tc::PreviewLeftRightWhite)(copy, out, c1, c2, bias, w, h, nullptr);
        break;
    case Kind::TopBottom:
        (blackBase ? tc::PreviewTopBottomBlack : tc::PreviewTopBottomWhite)(copy, out, c1, c2, bias, w, h, nullptr);
        break;
    case Kind::Circle:
        (blackBase ? tc::PreviewCircleBlack : tc::PreviewCircleWhite)(copy, out, c1, c2, px, py, bias, w, h, nullptr);
        break;
    case Kind::Sides:
        (blackBase ? tc::PreviewCenterSidesBlack : tc::PreviewCenterSidesWhite)(copy, out, c1, c2, px, py, bias, w,
                                                                                h, nullptr);
        break;
    case Kind::UpDown:
        (blackBase ? tc::PreviewCenterUpDownBlack : tc::PreviewCenterUpDownWhite)(copy, out, c1, c2, px, py, bias, w,
                                                                                  h, nullptr);
        break;
    case Kind::Corner:
        (blackBase ? tc::PreviewCornerBlack : tc::PreviewCornerWhite)(copy, out, c1, c2, px, py, bias, w, h, nullptr);
        break;
    case Kind::FadeRight: tc::PreviewFadeRight(copy, out, c2, bias, w, h); break;
    case Kind::FadeDown: tc::PreviewFadeDown(copy, out, c2, bias, w, h); break;
    case Kind::FadeCircle: tc::PreviewFadeCircle(copy, out, c2, px, py, bias, w, h); break;
    case Kind::FadeLeft: tc::PreviewFadeLeft(copy, out, c2, bias, w, h); break;
    case Kind::FadeUp: tc::PreviewFadeUp(copy, out, c2, bias, w, h); break;
    }
    return out;
}

// The pane is read at its current widget size, so after fitting it covers the whole fitted pane.
preview::Buffer wholePane(const PreviewDialogDriver& driver, const dialogs::PreviewDialog& dlg)
{
    const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
    return driver.paneBuffer(IDC_NAVIGATOR_PANE, p->width(), p->height());
}

// isVisible, unlike isHidden, also needs the dialog itself to be shown, so this check only means
// something after driver.open.
bool visible(const dialogs::PreviewDialog& dlg, int id) { return dlg.item<QWidget>(id)->isVisible(); }

// Looks the note up by object name and is dereferenced without a null check, so every mode must
// build the label, shown or not.
const QLabel* noteOf(const CTwoColorDlg& dlg) { return dlg.findChild<QLabel*>(QStringLiteral("printNote")); }

// The colour inside a swatch's one-pixel frame, and its frame.
QRgb swatchInside(const PreviewDialogDriver& driver, int id) { return driver.paneImage(id).pixel(5, 5); }
// Pixel (0, 0) lies on the swatch's one-pixel frame, and (5, 5) lies inside it.
QRgb swatchFrame(const PreviewDialogDriver& driver, int id) { return driver.paneImage(id).pixel(0, 0); }

// Compared directly with color1 and color2, so these use the packed form that core::makeColorRef
// produces.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = 0xFF0000;

} // namespace

TEST(TwoColorDialog, ModeTableSetsCaptionControlsSliderLabelNoteAndRoutine)
{
    struct Case {
        int mode;
        const char* caption;
        Shown shown;
        int low, high, start;
        Preview preview;
    };
    const Case cases[] = {
        {1, "カラーフィルタ（２色指定）", Shown::ColoursOnly, 0, 0, 0, {Kind::TwoColor}},
        {2, "グラデーション（左から右へ）", Shown::All, 0, 100, 50, {Kind::LeftRight}},
        {3, "グラデーション（上から下へ）", Shown::All, 0, 100, 50, {Kind::TopBottom}},
        {4, "グラデーション（中心から円周へ）", Shown::All, 50, 150, 100, {Kind::Circle, 1, 1}},
        {5, "グラデーション（右下中心の円）", Shown::All, 50, 150, 100, {Kind::Circle, 2, 2}},
        {6, "グラデーション（左下中心の円）", Shown::All, 50, 150, 100, {Kind::Circle, 0, 2}},
        {7, "グラデーション（中心から左右へ）", Shown::All, 50, 150, 100, {Kind::Sides, 1, 1}},
        {8, "グラデーション（中心から上下へ）", Shown::All, 50, 150, 100, {Kind::UpDown, 1, 1}},
        {9, "グラデーション（右上中心の円）", Shown::All, 50, 150, 100, {Kind::Circle, 2, 0}},
        {10, "グラデーション（左上中心の円）", Shown::All, 50, 150, 100, {Kind::Circle, 0, 0}},
        {11, "グラデーション（右下から上と左へ）", Shown::All, 50, 150, 100, {Kind::Corner, 2, 2}},
        {12, "グラデーション（右上から下と左へ）", Shown::All, 50, 150, 100, {Kind::Corner, 2, 0}},
        {13, "グラデーション（左下から上と右へ）", Shown::All, 50, 150, 100, {Kind::Corner, 0, 2}},
        {14, "グラデーション（左上から下と右へ）", Shown::All, 50, 150, 100, {Kind::Corner, 0, 0}},
        {15, "グラデーション（中心から上下左右へ）", Shown::All, 50, 150, 100, {Kind::Corner, 1, 1}},
        {16, "２色の印刷物（組織的）", Shown::ColoursOnly, 0, 0, 0, {Kind::TwoColor}},
        {17, "２色の印刷物（誤差拡散）", Shown::ColoursOnly, 0, 0, 0, {Kind::TwoColor}},
        {18, "２色の印刷物（３値化）", Shown::ColoursOnly, 0, 0, 0, {Kind::TwoColor}},
        {19, "フェードアウト（右へ）", Shown::Colour2AndSlider, 0, 100, 50, {Kind::FadeRight}},
        {20, "フェードアウト（下へ）", Shown::Colour2AndSlider, 0, 100, 50, {Kind::FadeDown}},
        {21, "フェードアウト（円周へ）", Shown::Colour2AndSlider, 50, 150, 100, {Kind::FadeCircle, 1, 1}},
        {22, "フェードアウト（左へ）", Shown::Colour2AndSlider, 0, 100, 50, {Kind::FadeLeft}},
        {23, "フェードアウト（上へ）", Shown::Colour2AndSlider, 0, 100, 50, {Kind::FadeUp}},
    };
    // Control ids grouped by what the mode table switches together; colour 2's swatch and button
    // appear in every mode.
    const std::set<int> baseAndSlider = {IDC_TC_BASE_GROUP, IDC_TC_WHITE_BASE, IDC_TC_BLACK_BASE, IDC_SLIDER1,
                                         IDC_VALUE_EDIT1, IDC_LABEL2};
    const std::set<int> colour1 = {IDC_TC_COLOR1_GROUP, IDC_COLOR_SWATCH, IDC_TC_COLOR1_BUTTON};
    const std::set<int> colour2 = {IDC_TC_COLOR2_SWATCH, IDC_TC_COLOR2_BUTTON};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // Distinct colours, so that a routine's colours show.
        PreviewDialogDriver driver(90, 60);
        // Written before the dialog is built and opened; every mode but 1 is expected to start
        // from these two colours (see 885).
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("ColorGra1"), 0x2080F0);
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("ColorGra2"), 0x10E040);
        CTwoColorDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));

        // Colour 2 is always shown. ColoursOnly adds colour 1 and hides base and slider, All shows
        // everything, and the fades show the slider, its edit and its label but hide the base
        // group and colour 1.
        std::set<int> shown = colour2, hidden;
        if (c.shown == Shown::ColoursOnly) {
            shown.insert(colour1.begin(), colour1.end());
            hidden = baseAndSlider;
        } else if (c.shown == Shown::All) {
            shown.insert(colour1.begin(), colour1.end());
            shown.insert(baseAndSlider.begin(), baseAndSlider.end());
        } else {
            shown.insert({IDC_SLIDER1, IDC_VALUE_EDIT1, IDC_LABEL2});
            hidden = {IDC_TC_BASE_GROUP, IDC_TC_WHITE_BASE, IDC_TC_BLACK_BASE};
            hidden.insert(colour1.begin(), colour1.end());
        }
        for (int id : shown)
            EXPECT_TRUE(visible(dlg, id)) << "control " << id;
        for (int id : hidden)
            EXPECT_FALSE(visible(dlg, id)) << "control " << id;

        // The slider checks run only where the slider is shown.
        if (c.shown != Shown::ColoursOnly) {
            const QSlider* s = dlg.item<QSlider>(IDC_SLIDER1);
            EXPECT_EQ(s->minimum(), c.low);
            EXPECT_EQ(s->maximum(), c.high);
            EXPECT_EQ(s->value(), c.start);
            EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.start));
            // bias is the slider position times 0.01 (50 gives 0.5, 100 gives 1.0); exact equality
            // holds because the test uses the same product.
            EXPECT_EQ(dlg.bias, c.start * 0.01);
            EXPECT_TRUE(dlg.item<QAbstractButton>(IDC_TC_WHITE_BASE)->isChecked());
            EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL2)->text(),
                      c.shown == Shown::All ? QStringLiteral("色の片寄り") : QStringLiteral("ぼかし位置"));
        }
        // Only the three print modes, 16 to 18, show the note, at the dialog's origin.
        EXPECT_EQ(noteOf(dlg)->isVisible(), c.mode >= 16 && c.mode <= 18);
        if (noteOf(dlg)->isVisible()) {
            EXPECT_EQ(noteOf(dlg)->text(), QStringLiteral("実際はプレビューより粗い画像になります"));
            EXPECT_EQ(noteOf(dlg)->pos(), QPoint(0, 0));
        }

        // The routine at open, and for the gradations the black base after its radio.
        const preview::Buffer copy = driver.scaledCopy();
        // Mode 1 ignores the ColorGra values and keeps its own starting pair.
        const uint32_t c1 = c.mode == 1 ? kWhite : 0x2080F0;
        const uint32_t c2 = c.mode == 1 ? kBlue : 0x10E040;
        const double bias = c.start * 0.01;
        // At open, the white base is in effect, as checked at 873.
        EXPECT_EQ(wholePane(driver, dlg), expectedPreview(copy, c.preview, false, c1, c2, bias));
        // Only the gradations have the base radios; switching back to white checks that the
        // preview follows each radio and not just the first.
        if (c.shown == Shown::All) {
            driver.click(IDC_TC_BLACK_BASE);
            EXPECT_EQ(wholePane(driver, dlg), expectedPreview(copy, c.preview, true, c1, c2, bias)) << "black base";
            driver.click(IDC_TC_WHITE_BASE);
            EXPECT_EQ(wholePane(driver, dlg), expectedPreview(copy, c.preview, false, c1, c2, bias)) << "white base";
        }
        EXPECT_EQ(driver.pressCancel(), 2);
    }
}

// The one driver is shared by every dialog below, and the later blocks expect the colours chosen
// in the gradation block to be seen by dialogs opened after it.
TEST(TwoColorDialog, ColoursComeFromTheProfileAndTheFilterKeepsAPairOfItsOwn)
{
    PreviewDialogDriver driver(60, 40);
    struct Start {
        int mode;
        uint32_t color1, color2;
    };
    // An empty profile: the filter starts white and blue, the others white and white.
    for (const Start& s : {Start{1, kWhite, kBlue}, Start{2, kWhite, kWhite}, Start{17, kWhite, kWhite},
                           Start{21, kWhite, kWhite}}) {
        CTwoColorDlg dlg;
        dlg.mode = s.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.color1, s.color1) << s.mode;
        EXPECT_EQ(dlg.color2, s.color2) << s.mode;
        // The swatch shows color2 split into its red, green and blue parts, framed in black.
        EXPECT_EQ(swatchInside(driver, IDC_TC_COLOR2_SWATCH),
                  qRgb(core::colorRefRed(s.color2), core::colorRefGreen(s.color2), core::colorRefBlue(s.color2)))
            << s.mode;
        EXPECT_EQ(swatchFrame(driver, IDC_TC_COLOR2_SWATCH), qRgb(0, 0, 0)) << s.mode;
        driver.pressCancel();
    }

    // Chosen in a gradation: the colour dialog starts from the remembered colour, and the
    // choice is remembered at once, though this dialog is then cancelled.
    {
        CTwoColorDlg dlg;
        dlg.mode = 3;
        driver.open(dlg);
        // Each answer is queued before its click; the colour dialog raised by the button consumes
        // it.
        driver.prompts.colorAnswers.push_back(QColor(10, 20, 30));
        driver.click(IDC_TC_COLOR1_BUTTON);
        // The colour dialog opens at the current colour 1, which is white here.
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(255, 255, 255));
        driver.prompts.colorAnswers.push_back(QColor(40, 50, 60));
        driver.click(IDC_TC_COLOR2_BUTTON);
        EXPECT_EQ(dlg.color1, core::makeColorRef(10, 20, 30));
        EXPECT_EQ(dlg.color2, core::makeColorRef(40, 50, 60));
        EXPECT_EQ(swatchInside(driver, IDC_COLOR_SWATCH), qRgb(10, 20, 30));
        EXPECT_EQ(swatchInside(driver, IDC_TC_COLOR2_SWATCH), qRgb(40, 50, 60));
        // A cancelled colour dialog changes nothing.
        driver.click(IDC_TC_COLOR2_BUTTON);
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(40, 50, 60));
        EXPECT_EQ(dlg.color2, core::makeColorRef(40, 50, 60));
        EXPECT_EQ(driver.pressCancel(), 2);
    }

    // The prints and the fades start from it, the fades reading colour 1 too; the filter
    // keeps its own pair.
    for (const Start& s : {Start{17, core::makeColorRef(10, 20, 30), core::makeColorRef(40, 50, 60)},
                           Start{21, core::makeColorRef(10, 20, 30), core::makeColorRef(40, 50, 60)},
                           Start{1, kWhite, kBlue}}) {
        CTwoColorDlg dlg;
        dlg.mode = s.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.color1, s.color1) << s.mode;
        EXPECT_EQ(dlg.color2, s.color2) << s.mode;
        // red1 and blue2 hold single channels of color1 and color2.
        EXPECT_EQ(dlg.red1, core::colorRefRed(s.color1)) << s.mode;
        EXPECT_EQ(dlg.blue2, core::colorRefBlue(s.color2)) << s.mode;
        driver.pressCancel();
    }

    // The filter's own pair: its second colour starts blue and is kept under its own key.
    CTwoColorDlg filter;
    filter.mode = 1;
    driver.open(filter);
    driver.prompts.colorAnswers.push_back(QColor(1, 2, 3));
    driver.click(IDC_TC_COLOR2_BUTTON);
    // The filter's colour 2 dialog opens at blue, not at the gradation's (40, 50, 60), since the
    // filter reads its own pair.
    EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(0, 0, 255));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(filter.color2, core::makeColorRef(1, 2, 3));
    CTwoColorDlg gradation;
    gradation.mode = 14;
    driver.open(gradation);
    // The filter's OK did not reach the gradation's colour 2, which is still (40, 50, 60).
    EXPECT_EQ(gradation.color2, core::makeColorRef(40, 50, 60));
    driver.pressCancel();
}

TEST(TwoColorDialog, FittedPaneFollowsReleasesRadiosAndColoursAndOkReturnsTheMembers)
{
    struct Case {
        const char* what;
        int w, h;
    };
    for (const Case& c : {Case{"landscape", 400, 200}, Case{"portrait", 200, 400}}) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver driver(c.w, c.h);
        CTwoColorDlg dlg;
        dlg.mode = 4;
        const QSize before = dlg.pane(IDC_NAVIGATOR_PANE)->size();
        driver.open(dlg);
        const QRect pane = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
        // This dialog puts its pane at (24, 24) and fits it as in the single-hue test: 400×200
        // halves the height, and 200×400 halves the width.
        EXPECT_EQ(pane.topLeft(), QPoint(24, 24));
        if (c.w > c.h)
            EXPECT_EQ(pane.size(), QSize(before.width(), before.width() * c.h / c.w));
        else
            EXPECT_EQ(pane.size(), QSize(before.height() * c.w / c.h, before.height()));

        const Preview circle{Kind::Circle, 1, 1};
        const preview::Buffer copy = driver.scaledCopy();
        // The lambda reads dlg.color1 and dlg.color2 when called, so the checks after a colour
        // change use the new colour.
        const auto expected = [&](bool black, double bias) {
            return expectedPreview(copy, circle, black, dlg.color1, dlg.color2, bias);
        };
        driver.prompts.colorAnswers.push_back(QColor(200, 30, 90));
        driver.click(IDC_TC_COLOR1_BUTTON);
        // A new colour 1 re-renders at once, still with the start bias of 1.0 (position 100) and
        // the white base.
        EXPECT_EQ(wholePane(driver, dlg), expected(false, 1.0)) << "new colour 1";
        driver.releaseSlider(IDC_SLIDER1, 70);
        EXPECT_EQ(wholePane(driver, dlg), expected(false, 0.7)) << "released at 70";
        driver.click(IDC_TC_BLACK_BASE);
        EXPECT_EQ(wholePane(driver, dlg), expected(true, 0.7)) << "black base";
        driver.releaseSlider(IDC_SLIDER1, 150);
        EXPECT_EQ(wholePane(driver, dlg), expected(true, 1.5)) << "released at 150";

        // Keys move the bias, its number and the preview.
        driver.releaseSlider(IDC_SLIDER1, 120);
        // From 120, three Left presses give 117, which the edit box, bias (1.17) and preview all
        // follow.
        driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 3);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("117"));
        EXPECT_EQ(dlg.bias, 117 * 0.01);
        EXPECT_EQ(wholePane(driver, dlg), expected(true, 1.17)) << "after keys";

        EXPECT_EQ(driver.pressOk(), 1);
        // base is 1 after the black-base radio, and biasPos keeps the slider position next to
        // bias.
        EXPECT_EQ(dlg.base, 1);
        EXPECT_EQ(dlg.biasPos, 117);
        EXPECT_EQ(dlg.bias, 117 * 0.01);
        EXPECT_EQ(dlg.color1, core::makeColorRef(200, 30, 90));
        // Colour 2 was never chosen here, so it stays at the empty profile's white.
        EXPECT_EQ(dlg.color2, kWhite);
        EXPECT_EQ(std::vector<int>({dlg.red1, dlg.green1, dlg.blue1, dlg.red2, dlg.green2, dlg.blue2}),
                  std::vector<int>({200, 30, 90, 255, 255, 255}));
    }
}

TEST(ButtonEffectDialog, RangesFromThePictureFittedPaneScaledBandAndOkValues)
{
    PreviewDialogDriver driver(400, 300);
    CButtonEffectDlg dlg;
    const QSize before = dlg.pane(IDC_NAVIGATOR_PANE)->size();
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ボタン"));
    struct SliderCase {
        int slider, edit, low, high, start;
    };
    // The band slider runs 0 to 150 from 15; both light sliders run -255 to 255 from 128.
    for (const SliderCase& s : {SliderCase{IDC_SLIDER1, IDC_VALUE_EDIT1, 0, 150, 15},
                                SliderCase{IDC_SLIDER2, IDC_VALUE_EDIT2, -255, 255, 128},
                                SliderCase{IDC_SLIDER3, IDC_VALUE_EDIT3, -255, 255, 128}}) {
        const QSlider* slider = dlg.item<QSlider>(s.slider);
        EXPECT_EQ(slider->minimum(), s.low) << s.slider;
        EXPECT_EQ(slider->maximum(), s.high) << s.slider;
        EXPECT_EQ(slider->value(), s.start) << s.slider;
        EXPECT_EQ(dlg.item<QLineEdit>(s.edit)->text(), QString::number(s.start)) << s.slider;
    }
    const QRect pane = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
    EXPECT_EQ(pane.topLeft(), QPoint(15, 15));
    // Landscape fit: the width is kept and the height is width × 300 / 400.
    EXPECT_EQ(pane.size(), QSize(before.width(), before.width() * 300 / 400));

    // The band is scaled to the pane before the routine runs, and the cast truncates: a scale of
    // 0.5 would turn band 15 into 7.
    const float f = preview::navigatorScale(pane.width(), pane.height(), 400, 300);
    const preview::Buffer copy = driver.scaledCopy();
    const auto expected = [&](int band, int a, int b) {
        preview::Buffer out = copy;
        preview::button::PreviewButton(copy, out, int(double(band) * double(f)), a, b, copy.width, copy.height);
        return out;
    };
    EXPECT_EQ(wholePane(driver, dlg), expected(15, 128, 128));
    driver.releaseSlider(IDC_SLIDER1, 150);
    EXPECT_EQ(wholePane(driver, dlg), expected(150, 128, 128));
    driver.releaseSlider(IDC_SLIDER2, -200);
    driver.releaseSlider(IDC_SLIDER3, 40);
    EXPECT_EQ(wholePane(driver, dlg), expected(150, -200, 40));
    // A band too narrow for the scale shows no bevel.
    driver.releaseSlider(IDC_SLIDER1, 1);
    EXPECT_EQ(wholePane(driver, dlg), copy);

    // From 1, four Right presses give a band of 5, which OK returns as buttonHeight; the two
    // lights keep their released values.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 4);
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.buttonHeight, 5);
    EXPECT_EQ(dlg.lightLeftRight, -200);
    EXPECT_EQ(dlg.lightTopBottom, 40);
}
