// The roll and light source dialogs: their mode tables, the fitted panes and their
// previews after each release or click, the remembered colours, the light centre picked
// in the pane, and the values returned on OK.
#include "commands/RollArguments.h"
#include "core/Color.h"
#include "dialogs/effects/LightSourceDlg.h"
#include "dialogs/effects/LightSourcePreview.h"
#include "dialogs/tone/RollDlg.h"
#include "dialogs/tone/RollPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// Checks the roll and light source preview dialogs by opening each one through a
// PreviewDialogDriver over a picture of a given size. The driver moves sliders, clicks, presses
// and answers queued colour prompts. After each step the test renders the navigator pane to a
// buffer and compares it with a buffer built here. That buffer comes from calling the same preview
// routine on the driver's scaled copy, using the scale the fitted pane ends up with. The profile's
// colour section is written before a dialog opens and read back after a choice, which pins which
// key each mode reads and writes.
preview::Buffer wholePane(const PreviewDialogDriver& driver, const dialogs::PreviewDialog& dlg)
{
    const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
    return driver.paneBuffer(IDC_NAVIGATOR_PANE, p->width(), p->height());
}

// isVisible is true only when the widget and all its ancestors are shown, so this reports what the
// open dialog actually displays.
bool visible(const dialogs::PreviewDialog& dlg, int id) { return dlg.item<QWidget>(id)->isVisible(); }

// Samples one pixel of the swatch pane's image as its fill colour, so it can be compared with a
// colour ref converted by rgbOf.
QRgb swatchInside(const PreviewDialogDriver& driver) { return driver.paneImage(IDC_COLOR_SWATCH).pixel(5, 5); }

// Unpacks a colour ref with the core channel accessors so it can be compared with pane pixels and
// QColor values.
QRgb rgbOf(uint32_t ref) { return qRgb(core::colorRefRed(ref), core::colorRefGreen(ref), core::colorRefBlue(ref)); }

// Reads the pane's current size, so it gives the scale of the fitted pane only when called after
// open has resized it.
float paneScale(const dialogs::PreviewDialog& dlg, int w, int h)
{
    const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
    return preview::navigatorScale(p->width(), p->height(), w, h);
}

// What the roll dialog's pane must show: the routine over the memory copy on the scaled
// picture's size, the pane's empty look where it writes nothing.
preview::Buffer expectedRoll(const PreviewDialogDriver& driver, const CRollDlg& dlg, int W, int H, int s, int a)
{
    const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
    // f fits the full W×H picture into the pane; sz is the picture's size at that scale, the area
    // the routines are told to cover.
    const float f = paneScale(dlg, W, H);
    const preview::Size sz = preview::scaledSize(f, W, H);
    const preview::Buffer copy = driver.scaledCopy();
    // Starting from the empty look means every pixel a routine leaves untouched must match the
    // pane's empty look.
    preview::Buffer out = dialogs::bufferFromImage(p->emptyLook());
    namespace roll = preview::roll;
    // Any mode outside 1..4 leaves the plain empty look.
    switch (dlg.mode) {
    case 1: {
        // The roll arguments are worked out on the unscaled extent, W for a horizontal roll and H
        // for a vertical one, and only then drawn at scale f.
        const edit::RollArguments r = edit::rollArguments(s, a, W);
        roll::PreviewRollHorizontal(copy, out, f, r.shading, r.start, sz.width, sz.height);
        break;
    }
    case 2: {
        const edit::RollArguments r = edit::rollArguments(s, a, H);
        roll::PreviewRollVertical(copy, out, f, r.shading, r.start, sz.width, sz.height);
        break;
    }
    // The turn routines take ten times the shade slider, so the opening shade of 30 becomes 300.0.
    case 3: roll::PreviewTurnHorizontal(copy, out, 10.0 * s, a, dlg.color, sz.width, sz.height); break;
    // The vertical turn gets the same factor negated, so shade 30 becomes -300.0.
    case 4: roll::PreviewTurnVertical(copy, out, -10.0 * s, a, dlg.color, sz.width, sz.height); break;
    }
    return out;
}

} // namespace

// Each mode sets its caption, slider ranges and start values. The colour button, label and swatch
// are shown only in the turn modes, which also read and write a profile key.
TEST(RollDialog, ModeTableSetsCaptionRangesStartsAndTheColourControls)
{
    struct Case {
        int mode;
        const char* caption;
        int shadeLow, shadeHigh, shadeStart, angleLow, angleHigh, angleStart;
        const char* key;   // the background colour's profile key; none in the roll modes
    };
    // Roll modes use shade -100..100 and angle 0..360, both starting at 0. Turn modes use shade
    // 0..100 starting at 30 and angle -89..89 starting at 45.
    const Case cases[] = {
        {1, "ロール（水平）", -100, 100, 0, 0, 360, 0, nullptr},
        {2, "ロール（垂直）", -100, 100, 0, 0, 360, 0, nullptr},
        {3, "回転（水平）", 0, 100, 30, -89, 89, 45, "kaiten_h"},
        {4, "回転（垂直）", 0, 100, 30, -89, 89, 45, "kaiten_v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        PreviewDialogDriver driver(80, 60);
        // Both turn keys are written before the dialog is built and opened, so whichever key the
        // mode reads holds a known value.
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("kaiten_h"), 0x2080F0);
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("kaiten_v"), 0x10E040);
        CRollDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        const QSlider* shade = dlg.item<QSlider>(IDC_SLIDER1);
        const QSlider* angle = dlg.item<QSlider>(IDC_SLIDER2);
        EXPECT_EQ(std::vector<int>({shade->minimum(), shade->maximum(), shade->value()}),
                  std::vector<int>({c.shadeLow, c.shadeHigh, c.shadeStart}));
        EXPECT_EQ(std::vector<int>({angle->minimum(), angle->maximum(), angle->value()}),
                  std::vector<int>({c.angleLow, c.angleHigh, c.angleStart}));
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.shadeStart));
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QString::number(c.angleStart));
        // The dialog's colorButton member must be the same widget as the control under
        // IDC_ROLL_COLOR_BUTTON.
        EXPECT_EQ(dlg.colorButton, dlg.item<QWidget>(IDC_ROLL_COLOR_BUTTON));
        for (int id : {IDC_ROLL_COLOR_BUTTON, IDC_LABEL5, IDC_COLOR_SWATCH})
            EXPECT_EQ(visible(dlg, id), c.key != nullptr) << "control " << id;
        // Checks the opening preview against the mode's start values.
        EXPECT_EQ(wholePane(driver, dlg), expectedRoll(driver, dlg, 80, 60, c.shadeStart, c.angleStart));

        // Only prompts raised after this point are counted, because the driver's call list
        // persists through the iteration.
        const size_t promptsBefore = driver.prompts.calls.size();
        if (!c.key) {
            // The colour button does nothing in the roll modes.
            dlg.OnColorButton();
            // The call to OnColorButton raised no prompt at all.
            EXPECT_EQ(driver.prompts.calls.size(), promptsBefore);
            // Cancel ends the dialog with result 2; the colour checks below apply only to the turn
            // modes.
            EXPECT_EQ(driver.pressCancel(), 2);
            continue;
        }
        // Read with a default of 0; the value written at the top of the iteration is found under
        // the mode's key.
        const uint32_t remembered = platform::Profile::getInt(QStringLiteral("color"), QString::fromUtf8(c.key), 0);
        EXPECT_EQ(dlg.color, remembered);
        EXPECT_EQ(swatchInside(driver), rgbOf(remembered));
        // The colour dialog starts from the remembered colour; a choice is kept, remembered
        // and previewed; Cancel changes nothing.
        driver.prompts.colorAnswers.push_back(QColor(200, 10, 70));
        // The single queued answer is consumed by this click's colour prompt.
        driver.click(IDC_ROLL_COLOR_BUTTON);
        ASSERT_EQ(driver.prompts.calls.size(), promptsBefore + 1);
        // The prompt is seeded with the remembered colour, not with a fixed default.
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor::fromRgb(rgbOf(remembered)));
        EXPECT_EQ(dlg.color, core::makeColorRef(200, 10, 70));
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("color"), QString::fromUtf8(c.key), 0),
                  int(core::makeColorRef(200, 10, 70)));
        EXPECT_EQ(swatchInside(driver), qRgb(200, 10, 70));
        // Releasing the angle at its maximum repaints, and the expected preview uses the newly
        // chosen dlg.color.
        driver.releaseSlider(IDC_SLIDER2, 89);
        EXPECT_EQ(wholePane(driver, dlg), expectedRoll(driver, dlg, 80, 60, c.shadeStart, 89));
        // No answer is queued for this second prompt, and the chosen colour stays in place.
        driver.click(IDC_ROLL_COLOR_BUTTON);
        EXPECT_EQ(dlg.color, core::makeColorRef(200, 10, 70));
        EXPECT_EQ(driver.pressCancel(), 2);
    }
}

// For each orientation and direction, the pane is fitted to the picture's aspect, and each slider
// release or key step repaints it with the roll at the new values.
TEST(RollDialog, FittedPaneShowsTheRollOfTheScaledPictureAfterEachRelease)
{
    struct Case {
        const char* what;
        int mode, w, h;
    };
    // The final case is 210 wide rather than 200, so its fitted width comes from a truncating
    // division that is not exact.
    for (const Case& c : {Case{"landscape horizontal", 1, 400, 200}, Case{"portrait horizontal", 1, 200, 400},
                          Case{"landscape vertical", 2, 400, 200}, Case{"portrait vertical", 2, 210, 400}}) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver driver(c.w, c.h);
        CRollDlg dlg;
        dlg.mode = c.mode;
        // The size before open is the template's pane size; open keeps the pane's top-left at
        // (12,12) and shrinks one side.
        const QSize before = dlg.pane(IDC_NAVIGATOR_PANE)->size();
        driver.open(dlg);
        const QRect pane = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
        EXPECT_EQ(pane.topLeft(), QPoint(12, 12));
        // Landscape keeps the width and scales the height down; with a 300-wide pane and a 400×200
        // picture the pane becomes 300×150. Portrait keeps the height instead. Integer division
        // truncates in both cases.
        if (c.w > c.h)
            EXPECT_EQ(pane.size(), QSize(before.width(), before.width() * c.h / c.w));
        else
            EXPECT_EQ(pane.size(), QSize(before.height() * c.w / c.h, before.height()));

        // The rolled picture is narrower (lower) than the pane; beyond it the empty look.
        const preview::Buffer empty = dialogs::bufferFromImage(dlg.pane(IDC_NAVIGATOR_PANE)->emptyLook());
        // At open the sliders are at shade 0 and angle 0.
        const preview::Buffer atOpen = wholePane(driver, dlg);
        EXPECT_EQ(atOpen, expectedRoll(driver, dlg, c.w, c.h, 0, 0));
        // Buffer pixels are compared as three bytes each, so the bottom-right pixel must equal the
        // empty look's pixel at that point.
        const int lastCol = pane.width() - 1, lastRow = pane.height() - 1;
        EXPECT_TRUE(std::equal(atOpen.pixel(lastCol, lastRow), atOpen.pixel(lastCol, lastRow) + 3,
                               empty.pixel(lastCol, lastRow)));
        // The routine must have written something, so the open preview cannot be the empty look.
        EXPECT_NE(atOpen, empty);

        // Each release alone triggers a repaint; the later cases keep the earlier values, so shade
        // 100 carries into the angle case.
        driver.releaseSlider(IDC_SLIDER1, 100);
        EXPECT_EQ(wholePane(driver, dlg), expectedRoll(driver, dlg, c.w, c.h, 100, 0)) << "shade 100";
        driver.releaseSlider(IDC_SLIDER2, 135);
        EXPECT_EQ(wholePane(driver, dlg), expectedRoll(driver, dlg, c.w, c.h, 100, 135)) << "angle 135";
        driver.releaseSlider(IDC_SLIDER1, -60);
        EXPECT_EQ(wholePane(driver, dlg), expectedRoll(driver, dlg, c.w, c.h, -60, 135)) << "shade -60";

        // Keys move the values and the preview.
        driver.pressKey(IDC_SLIDER2, Qt::Key_Right, 5);
        // Five Right key steps move the angle from 135 to 140, one unit per key.
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QStringLiteral("140"));
        EXPECT_EQ(wholePane(driver, dlg), expectedRoll(driver, dlg, c.w, c.h, -60, 140)) << "after keys";
        // OK returns 1 and copies the slider values into shade and angle.
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.shade, -60);
        EXPECT_EQ(dlg.angle, 140);
    }
}

// When the scaled picture has no column, no routine writes anything, in any mode, and OK still
// returns the slider value.
TEST(RollDialog, AScaledPictureWithoutAColumnRunsNoRoll)
{
    // 25 × (25 × pane height): the fitted pane is one pixel wide, but 25 × float(1 / 25)
    // truncates to 0 columns.
    int paneHeight = 0;
    {
        // An unopened dialog still carries the template pane height; the block destroys it before
        // the real dialog is made.
        CRollDlg probe;
        paneHeight = probe.pane(IDC_NAVIGATOR_PANE)->height();
    }
    const int W = 25, H = 25 * paneHeight;
    // Confirms the precondition, using a pane width of 1 as the fitted pane will have.
    ASSERT_EQ(preview::scaledSize(preview::navigatorScale(1, paneHeight, W, H), W, H).width, 0);
    for (int mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        PreviewDialogDriver driver(W, H);
        CRollDlg dlg;
        dlg.mode = mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.pane(IDC_NAVIGATOR_PANE)->size(), QSize(1, paneHeight));
        // 45 is inside both the roll angle range 0..360 and the turn range -89..89, so every mode
        // keeps it.
        driver.releaseSlider(IDC_SLIDER2, 45);
        EXPECT_EQ(wholePane(driver, dlg), dialogs::bufferFromImage(dlg.pane(IDC_NAVIGATOR_PANE)->emptyLook()));
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.angle, 45);
    }
}

// For each light source mode, the caption, labels, ranges and spread controls come from the mode.
// The centre starts at the picture's middle and the colour comes from the mode's profile key,
// defaulting to white.
TEST(LightSourceDialog, ModeTableRangesFromThePictureAndRememberedColours)
{
    struct Case {
        int mode;
        const char* caption;
        const char* sizeLabel;
        const char* group;
        const char* key;
        int sizeHigh, sizeStart;
        bool spreadShown;
    };
    // Modes 0 and 1 use a size of 0..50 starting at 25 and show the spread slider. Mode 2 uses a
    // width of 0..150 starting at 15 and hides it.
    const Case cases[] = {
        {0, "光源を追加（球体）", "光源の大きさ", "光源の色", "Light1_kyu", 50, 25, true},
        {1, "光源を追加（クロスレーザー）", "光源の大きさ", "光源の色", "Light1_cross", 50, 25, true},
        {2, "額縁", "額縁の幅", "額縁の色", "Light1_gaku", 150, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        PreviewDialogDriver driver(400, 300);
        // Only the sphere and cross keys are written here, so mode 2's key holds whatever the
        // profile already has, or gives the white default.
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("Light1_kyu"), 0x2080F0);
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("Light1_cross"), 0x10E040);
        CLightSourceDlg dlg;
        dlg.mode = c.mode;
        const QSize before = dlg.pane(IDC_NAVIGATOR_PANE)->size();
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL2)->text(), QString::fromUtf8(c.sizeLabel));
        EXPECT_EQ(dlg.item<QGroupBox>(IDC_LABEL3)->title(), QString::fromUtf8(c.group));
        for (int id : {IDC_SLIDER2, IDC_VALUE_EDIT2, IDC_LABEL1})
            EXPECT_EQ(visible(dlg, id), c.spreadShown) << "control " << id;
        const QSlider* size = dlg.item<QSlider>(IDC_SLIDER1);
        EXPECT_EQ(std::vector<int>({size->minimum(), size->maximum(), size->value()}),
                  std::vector<int>({0, c.sizeHigh, c.sizeStart}));
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.sizeStart));
        if (c.spreadShown) {
            EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL1)->text(), QStringLiteral("拡散範囲"));
            const QSlider* spread = dlg.item<QSlider>(IDC_SLIDER2);
            EXPECT_EQ(std::vector<int>({spread->minimum(), spread->maximum(), spread->value()}),
                      std::vector<int>({0, 500, 250}));
            EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QStringLiteral("250"));
        }
        // The centre starts at half the 400×300 picture's width and height.
        EXPECT_EQ(std::vector<int>({dlg.centerX, dlg.centerY}), std::vector<int>({200, 150}));
        const QRect pane = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
        // This dialog's pane sits at (30,30); the later release outside the pane relies on that
        // offset.
        EXPECT_EQ(pane.topLeft(), QPoint(30, 30));
        EXPECT_EQ(pane.size(), QSize(before.width(), before.width() * 300 / 400));

        // The colour under the mode's key, white when none is kept.
        const uint32_t remembered =
            uint32_t(platform::Profile::getInt(QStringLiteral("color"), QString::fromUtf8(c.key), 0xFFFFFF));
        // lightColor and its three channel members must agree with the profile value.
        EXPECT_EQ(dlg.lightColor, remembered);
        EXPECT_EQ(std::vector<int>({dlg.lightRed, dlg.lightGreen, dlg.lightBlue}),
                  std::vector<int>({core::colorRefRed(remembered), core::colorRefGreen(remembered),
                                    core::colorRefBlue(remembered)}));
        EXPECT_EQ(swatchInside(driver), rgbOf(remembered));
        // The colour button re-reads the kept colour, offers it, and keeps a choice.
        platform::Profile::writeInt(QStringLiteral("color"), QString::fromUtf8(c.key), 0x030201);
        // The key is rewritten behind the dialog's back and the prompt is cancelled. The click
        // still re-reads the key, and lightColor takes that value even though no colour was
        // chosen.
        driver.prompts.colorAnswers.push_back(std::nullopt);
        driver.click(IDC_LS_COLOR_BUTTON);
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(1, 2, 3));
        EXPECT_EQ(dlg.lightColor, 0x030201u);
        // An actual choice updates lightColor, the swatch and the profile key together.
        driver.prompts.colorAnswers.push_back(QColor(250, 120, 10));
        driver.click(IDC_LS_COLOR_BUTTON);
        EXPECT_EQ(dlg.lightColor, core::makeColorRef(250, 120, 10));
        EXPECT_EQ(swatchInside(driver), qRgb(250, 120, 10));
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("color"), QString::fromUtf8(c.key), 0),
                  int(core::makeColorRef(250, 120, 10)));
        EXPECT_EQ(driver.pressCancel(), 2);
    }
}

// Clicking in the pane places the light centre for the sphere and cross modes. The centre is set
// on release, not while dragging, and OK returns the centre, size, spread and colour.
TEST(LightSourceDialog, AClickInThePaneMovesTheLightAndOkReturnsTheValues)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        PreviewDialogDriver driver(400, 300);
        CLightSourceDlg dlg;
        dlg.mode = mode;
        driver.open(dlg);
        const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
        const float f = paneScale(dlg, 400, 300);
        const preview::Buffer copy = driver.scaledCopy();
        // Unlike the roll, these previews draw over the scaled picture itself rather than over the
        // empty look. Centre, spread and size are all scaled by f before drawing, and the
        // arguments are taken in the order centre, spread, size.
        const auto expected = [&](int cx, int cy, int spread, int size) {
            // Truncates toward zero; with f 0.5, a centre of 200 becomes 100 and -50 becomes -25.
            const auto s = [f](int v) { return int(double(v) * double(f)); };
            preview::Buffer out = copy;
            (mode == 0 ? preview::light_source::LightSpherePreview : preview::light_source::CrossLaserPreview)(
                copy, out, s(cx), s(cy), s(spread), s(size), dlg.lightRed, dlg.lightGreen, dlg.lightBlue,
                copy.width, copy.height, nullptr);
            return out;
        };
        // The values at open are centre (200,150), spread 250 and size 25.
        EXPECT_EQ(wholePane(driver, dlg), expected(200, 150, 250, 25)) << "at open";
        driver.releaseSlider(IDC_SLIDER1, 40);
        driver.releaseSlider(IDC_SLIDER2, 120);
        EXPECT_EQ(wholePane(driver, dlg), expected(200, 150, 120, 40)) << "after releases";

        // While pressed the pane shows the picture without the light.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(40, 30));
        // The press itself starts the drag state.
        EXPECT_TRUE(dlg.IsDragging());
        // This is the pressed look: the picture drawn at scale f onto the empty look, with no
        // light.
        QImage plain = p->emptyLook();
        {
            QPainter painter(&plain);
            driver.picture()->DrawScaled(painter, f);
        }
        EXPECT_EQ(wholePane(driver, dlg), dialogs::bufferFromImage(plain)) << "pressed";
        // Moving shows no intermediate centre; the release sets it, row from the bottom.
        driver.drag(IDC_NAVIGATOR_PANE, QPoint(90, 60));
        // Dragging to another point leaves the centre where it was.
        EXPECT_EQ(std::vector<int>({dlg.centerX, dlg.centerY}), std::vector<int>({200, 150}));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(40, 30));
        EXPECT_FALSE(dlg.IsDragging());
        // The release point maps back to picture coordinates with y counted from the bottom; with
        // f 0.5, (40,30) gives (80, 300-60) = (80,240).
        const int cx = int(40.0 / double(f)), cy = 300 - int(30.0 / double(f));
        EXPECT_EQ(std::vector<int>({dlg.centerX, dlg.centerY}), std::vector<int>({cx, cy}));
        EXPECT_EQ(wholePane(driver, dlg), expected(cx, cy, 120, 40)) << "after the click";

        // A press outside the pane does nothing.
        driver.pressAt(QPoint(5, 5));
        // The window point (5,5) lies above and left of the pane at (30,30), so no drag begins.
        EXPECT_FALSE(dlg.IsDragging());
        driver.releaseAt(QPoint(5, 5));
        EXPECT_EQ(std::vector<int>({dlg.centerX, dlg.centerY}), std::vector<int>({cx, cy}));

        // A press inside released outside puts the centre outside the picture.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(10, 10));
        driver.releaseAt(QPoint(5, 5));
        // The release at window (5,5) is (-25,-25) in pane coordinates. With f 0.5 this gives
        // (-50, 350), outside the 400×300 picture.
        const int outX = int(-25.0 / double(f)), outY = 300 - int(-25.0 / double(f));
        EXPECT_EQ(std::vector<int>({dlg.centerX, dlg.centerY}), std::vector<int>({outX, outY}));
        EXPECT_EQ(wholePane(driver, dlg), expected(outX, outY, 120, 40)) << "centre outside";

        // After a chosen colour, two Right steps take the size from 40 to 42, and OK returns
        // everything.
        driver.prompts.colorAnswers.push_back(QColor(9, 99, 199));
        driver.click(IDC_LS_COLOR_BUTTON);
        driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 2);
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(std::vector<int>({dlg.centerX, dlg.centerY, dlg.lightSize, dlg.spread}),
                  std::vector<int>({outX, outY, 42, 120}));
        EXPECT_EQ(std::vector<int>({dlg.lightRed, dlg.lightGreen, dlg.lightBlue}), std::vector<int>({9, 99, 199}));
        EXPECT_EQ(dlg.lightColor, core::makeColorRef(9, 99, 199));
    }
}

TEST(LightSourceDialog, FramePreviewFollowsTheWidth)
{
    PreviewDialogDriver driver(400, 300);
    CLightSourceDlg dlg;
    dlg.mode = 2;
    driver.open(dlg);
    const float f = paneScale(dlg, 400, 300);
    const preview::Buffer copy = driver.scaledCopy();
    // 15 is the starting width, so it is checked without a release; 0 and the maximum 150 each get
    // one.
    for (int width : {15, 0, 150}) {
        if (width != 15)
            driver.releaseSlider(IDC_SLIDER1, width);
        preview::Buffer out = copy;
        // The frame is drawn in white, the colour the dialog holds here, at the width scaled by f
        // and truncated.
        preview::light_source::FramePreview(copy, out, int(double(width) * double(f)), 255, 255, 255, copy.width,
                                            copy.height);
        EXPECT_EQ(wholePane(driver, dlg), out) << "width " << width;
    }
    // The frame has no centre to pick: a click only repaints.
    driver.press(IDC_NAVIGATOR_PANE, QPoint(20, 20));
    // The press and release leave the preview and values alone; OK then returns the last released
    // width as lightSize.
    driver.release(IDC_NAVIGATOR_PANE, QPoint(20, 20));
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.lightSize, 150);
    EXPECT_EQ(std::vector<int>({dlg.lightRed, dlg.lightGreen, dlg.lightBlue}), std::vector<int>({255, 255, 255}));
}
