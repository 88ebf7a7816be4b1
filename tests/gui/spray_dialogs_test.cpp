// The spray dialog in all its modes (labels, ranges, the second slider, the colour group,
// the preview of each mode, the remembered colours) and the spray-move dialog (its layout
// on the screen, the fitted pane, the preview, the prompt and the picked point).
#include "core/Color.h"
#include "dialogs/effects/SprayDlg.h"
#include "dialogs/effects/SprayMoveDlg.h"
#include "dialogs/effects/SprayMovePreview.h"
#include "dialogs/effects/SprayPreview.h"
#include "edge/PreviewRoutines.h"
#include "platform/Profile.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

// Uses Qt's isVisible, which is also false when a parent is hidden.
bool shown(const dialogs::PreviewDialog& dlg, int id) { return dlg.item<QWidget>(id)->isVisible(); }

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int s1, int s2, uint32_t color, int w,
                                   int h)>;

// one, two and colored adapt the preview routines' signatures to a single Routine. one passes the
// first slider only, two passes both sliders, and colored passes the first slider and the colour;
// each passes nullptr as the routine's last argument.
template <class F>
Routine one(F f)
{
    return [f](const preview::Buffer& s, preview::Buffer& t, int a, int, uint32_t, int w, int h) { f(s, t, a, w, h, nullptr); };
}
template <class F>
Routine two(F f)
{
    return [f](const preview::Buffer& s, preview::Buffer& t, int a, int b, uint32_t, int w, int h) {
        f(s, t, a, b, w, h, nullptr);
    };
}
template <class F>
Routine colored(F f)
{
    return [f](const preview::Buffer& s, preview::Buffer& t, int a, int, uint32_t c, int w, int h) {
        f(s, t, a, c, w, h, nullptr);
    };
}

// Converts a stored colour value to QRgb through core's channel accessors, so 0xFFFFFF gives white
// and 0x0000FF gives red.
QRgb rgbOf(uint32_t ref) { return qRgb(core::colorRefRed(ref), core::colorRefGreen(ref), core::colorRefBlue(ref)); }

} // namespace

TEST(SprayDialog, EveryModeSetsItsTextsRangesColourGroupAndPreview)
{
    namespace sp = preview::spray;
    struct Case {
        int mode;
        const char* caption;
        const char* label1;
        int low1, high1, start1;
        const char* label2;   // null: the second slider stays hidden
        int low2, high2, start2;
        bool colour;
        Routine routine;      // null: the region unprocessed
    };
    // Mode 13 swaps the labels of mode 12: its first slider is "高さ" and its second "幅". Modes 3,
    // 20 and 21 start their first slider at 100 rather than 10, and mode 0 uses the edge scatter
    // preview.
    const Case cases[] = {
        {0, "スプレー（均等）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(preview::edge::ScatterPreview)},
        {1, "カットガラス（縦横）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewCutGlass)},
        {2, "ブロックガラス", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewBlockGlass)},
        {3, "砂絵", "半径", 2, 300, 100, nullptr, 0, 0, 0, false, one(sp::PreviewSandPaint)},
        {4, "スプレー（水平）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewSprayHorizontal)},
        {5, "スプレー（垂直）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewSprayVertical)},
        {6, "スプレー（右上がり）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewSprayRisingRight)},
        {7, "スプレー（左上がり）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewSprayRisingLeft)},
        {8, "スプレー（任意の角度）", "半径", 2, 300, 10, "角度", -90, 90, 0, false, two(sp::PreviewSprayAtAngle)},
        {9, "ライン（水平）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewLinesHorizontal)},
        {10, "ライン（垂直）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewLinesVertical)},
        {11, "油絵", "半径", 1, 5, 1, "粗さ", 1, 50, 10, false, two(sp::PreviewOilPaint)},
        {12, "ランダム（横）", "幅", 2, 300, 10, "高さ", 1, 50, 10, false, two(sp::PreviewRandomRunsHorizontal)},
        {13, "ランダム（縦）", "高さ", 2, 300, 10, "幅", 1, 50, 10, false, two(sp::PreviewRandomRunsVertical)},
        {14, "カットガラス（水平）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewCutGlassHorizontal)},
        {15, "カットガラス（垂直）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewCutGlassVertical)},
        {16, "ノイズ（全面カラー）", "効果", 1, 255, 50, nullptr, 0, 0, 0, false, one(sp::PreviewNoiseFullColor)},
        {17, "ノイズ（全面グレー）", "効果", 1, 255, 50, nullptr, 0, 0, 0, false, one(sp::PreviewNoiseFullGray)},
        {18, "エッジ（濃淡で描く）", "閾値", 1, 254, 1, "濃淡", -255, 255, -50, false, two(sp::PreviewEdgeByShade)},
        {19, "エッジ（指定色で描く）", "閾値", 1, 254, 1, nullptr, 0, 0, 0, true, colored(sp::PreviewEdgeInColor)},
        {20, "砂絵（単一色・白ベース）", "半径", 2, 300, 100, nullptr, 0, 0, 0, true,
         colored(sp::PreviewSandPaintMonoWhite)},
        {21, "砂絵（単一色・黒ベース）", "半径", 2, 300, 100, nullptr, 0, 0, 0, true,
         colored(sp::PreviewSandPaintMonoBlack)},
        {22, "パール", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewPearl)},
        {23, "もやをかける", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewHaze)},
        {24, "くすませる", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewDull)},
        {25, "ほんのり光る", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewSoftGlow)},
        {26, "スプレー（輪郭）", "半径", 2, 300, 10, "感度", 0, 50, 10, false, two(sp::PreviewSprayOutline)},
        {27, "エッジ（カラーで描く）", "半径", 1, 255, 10, nullptr, 0, 0, 0, false, one(sp::PreviewEdgeInImageColor)},
        {28, "スプレー（白く）", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, one(sp::PreviewSprayWhite)},
        // Outside the modes: the template's texts, the default range, the raw crop.
        {29, "スプレー", "半径", 2, 300, 10, nullptr, 0, 0, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh 64 × 48 driver and dialog for each mode.
        PreviewDialogDriver driver(64, 48);
        CSprayDlg dlg;
        dlg.mode = c.mode;
        // The mode is set before open, so the opening texts, ranges and preview follow it.
        driver.open(dlg);

        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dlg.item<QLabel>(IDC_SP_LABEL1)->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->minimum(), c.low1);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->maximum(), c.high1);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->value(), c.start1);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QString::number(c.start1));
        // The second slider, its label and its edit are shown together, exactly when the case has
        // a second label. Otherwise the edit stays empty.
        const bool second = c.label2 != nullptr;
        for (int id : {IDC_SLIDER2, IDC_SP_LABEL2, IDC_VALUE_EDIT2})
            EXPECT_EQ(shown(dlg, id), second) << id;
        if (second) {
            EXPECT_EQ(dlg.item<QLabel>(IDC_SP_LABEL2)->text(), QString::fromUtf8(c.label2));
            EXPECT_EQ(driver.slider(IDC_SLIDER2)->minimum(), c.low2);
            EXPECT_EQ(driver.slider(IDC_SLIDER2)->maximum(), c.high2);
            EXPECT_EQ(driver.slider(IDC_SLIDER2)->value(), c.start2);
        } else {
            EXPECT_TRUE(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text().isEmpty());
        }
        // The colour group, its button and the swatch are shown together, only in the colour
        // modes.
        for (int id : {IDC_SP_COLOR_GROUP, IDC_SP_COLOR_BUTTON, IDC_SP_SWATCH})
            EXPECT_EQ(shown(dlg, id), c.colour) << id;
        if (c.colour) {
            EXPECT_EQ(dlg.item<QGroupBox>(IDC_SP_COLOR_GROUP)->title(), QStringLiteral("描画色"));
        }

        // The preview: the mode's routine over the region at the sliders' positions.
        const preview::Buffer region = driver.regionBuffer();
        preview::Buffer expected = region;
        if (c.routine)
            c.routine(region, expected, c.start1, c.start2, 0xFFFFFF, region.width, region.height);
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), expected);

        // A release recomputes it; OK returns both positions (the hidden one at 0).
        const int moved = c.low1 + 1;
        driver.releaseSlider(IDC_SLIDER1, moved);
        expected = region;
        if (c.routine)
            c.routine(region, expected, moved, c.start2, 0xFFFFFF, region.width, region.height);
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), expected);
        ASSERT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.value1, moved);
        // For a hidden second slider, start2 is 0 in the table, so OK reports 0.
        EXPECT_EQ(dlg.value2, c.start2);
        EXPECT_EQ(dlg.drawColor, 0xFFFFFFu);
    }
}

// Only mode 8 shows the degree sign; mode 18's negative value is shown as a bare number.
TEST(SprayDialog, TheAngleShowsDegreesWhileTheOtherSecondSlidersShowBareNumbers)
{
    const struct {
        int mode;
        int position;
        const char* text;
    } cases[] = {{8, -45, "-45°"}, {8, 90, "90°"}, {11, 7, "7"}, {18, -45, "-45"}, {26, 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PreviewDialogDriver driver(64, 48);
        CSprayDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER2, c.position);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QString::fromUtf8(c.text));
    }
}

// One driver is shared across three openings, so the colour remembered by the first opening is
// visible to the later ones.
TEST(SprayDialog, AChosenColourIsRememberedUnderItsModesKeyAndDrawnInsideTheSwatch)
{
    PreviewDialogDriver driver(64, 48);
    {
        CSprayDlg dlg;
        dlg.mode = 19;
        driver.open(dlg);
        EXPECT_EQ(dlg.drawColor, 0xFFFFFFu);
        const QImage swatch = driver.paneImage(IDC_SP_SWATCH);
        // (5, 5) lies inside the swatch's one-pixel black frame.
        EXPECT_EQ(swatch.pixel(5, 5), qRgb(255, 255, 255));
        // The one-pixel edge stays the frame's.
        EXPECT_EQ(swatch.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(swatch.pixel(swatch.width() - 1, swatch.height() - 1), qRgb(0, 0, 0));

        // Cancel in the chooser: nothing changes, nothing repaints.
        driver.prompts.colorAnswers.push_back(std::nullopt);
        dlg.item<QAbstractButton>(IDC_SP_COLOR_BUTTON)->click();
        EXPECT_FALSE(dlg.RepaintPending());
        EXPECT_EQ(dlg.drawColor, 0xFFFFFFu);
        EXPECT_FALSE(platform::Profile::contains(QStringLiteral("color"), QStringLiteral("edge_color")));

        driver.prompts.colorAnswers.push_back(QColor(255, 0, 0));
        dlg.item<QAbstractButton>(IDC_SP_COLOR_BUTTON)->click();
        // The click only schedules the repaint; runRepaints performs it before the swatch and
        // preview are read.
        EXPECT_TRUE(dlg.RepaintPending());
        driver.runRepaints();
        // Red is stored as 0x0000FF under the "edge_color" key of the "color" group; the other key
        // checked stays unwritten.
        EXPECT_EQ(dlg.drawColor, 0x0000FFu);
        EXPECT_EQ(platform::Profile::getInt(QStringLiteral("color"), QStringLiteral("edge_color"), -1), 0x0000FF);
        EXPECT_FALSE(platform::Profile::contains(QStringLiteral("color"), QStringLiteral("sand2_color")));
        EXPECT_EQ(driver.paneImage(IDC_SP_SWATCH).pixel(5, 5), qRgb(255, 0, 0));
        // The preview draws the edges in the new colour.
        const preview::Buffer region = driver.regionBuffer();
        preview::Buffer expected = region;
        // Threshold 1 is the first slider's start value in mode 19.
        preview::spray::PreviewEdgeInColor(region, expected, 1, 0x0000FF, region.width, region.height);
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), expected);
        ASSERT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.drawColor, 0x0000FFu);
    }
    {
        // The next opening starts from the remembered colour and offers it.
        CSprayDlg dlg;
        dlg.mode = 19;
        driver.open(dlg);
        EXPECT_EQ(dlg.drawColor, 0x0000FFu);
        driver.prompts.colorAnswers.push_back(std::nullopt);
        dlg.item<QAbstractButton>(IDC_SP_COLOR_BUTTON)->click();
        EXPECT_EQ(driver.prompts.calls.back().initialColor, QColor(255, 0, 0));
        driver.pressCancel();
    }
    {
        // Another colour mode keeps its own colour.
        CSprayDlg dlg;
        dlg.mode = 20;
        driver.open(dlg);
        // Mode 20 is still white, unaffected by the colour mode 19 remembered.
        EXPECT_EQ(dlg.drawColor, 0xFFFFFFu);
        EXPECT_EQ(driver.paneImage(IDC_SP_SWATCH).pixel(5, 5), rgbOf(0xFFFFFF));
        driver.pressCancel();
    }
}

TEST(SprayDialog, KeyboardMovesUpdateTheValueAndThePreview)
{
    PreviewDialogDriver driver(64, 48);
    CSprayDlg dlg;
    dlg.mode = 4;
    driver.open(dlg);
    const preview::Buffer before = driver.paneBuffer(IDC_PREVIEW_PANE, 64, 48);
    // Five right-arrow presses move the slider from 10 to 15, and the preview is recomputed
    // without a release.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 5);
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("15"));
    const preview::Buffer keyed = driver.paneBuffer(IDC_PREVIEW_PANE, 64, 48);
    EXPECT_NE(keyed, before);
    // Releasing at the value the keys already reached leaves the preview as it was.
    driver.releaseSlider(IDC_SLIDER1, 15);
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, 64, 48), keyed);
}

// ----- the spray-move dialog

namespace {

preview::Buffer wholePane(const PreviewDialogDriver& driver, const CSprayMoveDlg& dlg)
{
    // The buffer covers the whole pane at its current size, not just the picture region.
    const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
    return driver.paneBuffer(IDC_NAVIGATOR_PANE, p->width(), p->height());
}

// What the pane shows: the moving sprays over the scaled picture with the radius and the
// point scaled as the picture is.
preview::Buffer expectedMove(const PreviewDialogDriver& driver, const CSprayMoveDlg& dlg, int radius)
{
    const dialogs::PaneWidget* p = dlg.pane(IDC_NAVIGATOR_PANE);
    const preview::Buffer scaled = driver.scaledCopy();
    // Scale is 1 for a picture that fits. The radius and centre are multiplied by it and
    // truncated, so radius 2 at a scale below 0.5 becomes 0.
    const double f = dlg.Scale();
    preview::Buffer out = scaled;
    // The source is a bottom-up copy of the scaled picture, and the output starts from the scaled
    // picture itself.
    preview::spray_move::SprayMovePreview(preview::spray_move::BottomUpCopy(scaled, p->width(), p->height()), out,
                                          dlg.direction, int(radius * f), int(dlg.centerX * f), int(dlg.centerY * f),
                                          p->width(), p->height());
    return out;
}

// Rows [0, rows) of a buffer.
preview::Buffer topRows(const preview::Buffer& b, int rows) { return PreviewDialogDriver::crop(b, b.width, rows); }

void chooseDirection(PreviewDialogDriver& driver, CSprayMoveDlg& dlg, int index)
{
    // Changing the combo index must schedule a repaint, which runRepaints carries out before the
    // pane is compared.
    dlg.item<QComboBox>(IDC_SM_DIRECTION)->setCurrentIndex(index);
    EXPECT_TRUE(dlg.RepaintPending());
    driver.runRepaints();
}

} // namespace

// The dialog's size on the screen the tests run on: the available area less 150 × 60.
QSize expectedDialogSize()
{
    // Consistent with the dialog's position (75, 30): margins of 75 on the left and right, and 30
    // at the top and bottom.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.size() - QSize(150, 60);
}

// No two of the dialog's controls overlap.
void expectApart(const CSprayMoveDlg& dlg)
{
    // Ids 1 and 2 are OK and Cancel. Each of the 28 pairs of these 8 controls is checked once.
    const int ids[] = {IDC_NAVIGATOR_PANE, IDC_SM_DIRECTION_LABEL, IDC_SM_DIRECTION, IDC_SM_RADIUS_LABEL, IDC_SLIDER1,
                       IDC_VALUE_EDIT1, 1, 2};
    for (size_t i = 0; i < std::size(ids); ++i)
        for (size_t j = i + 1; j < std::size(ids); ++j)
            EXPECT_FALSE(dlg.item<QWidget>(ids[i])->geometry().intersects(dlg.item<QWidget>(ids[j])->geometry()))
                << ids[i] << " and " << ids[j];
}

// The pane for a W × H picture: the client size less 36 × 100 (and the room of a second
// row of controls), fitted, never beyond 1:1.
QSize expectedPane(const CSprayMoveDlg& dlg, int W, int H, int secondRow = 0)
{
    // The fit takes the smaller of the two ratios. For example, 64 × 48 in any larger room gives f
    // ≥ 1, so the pane stays 64 × 48; the pane is never enlarged.
    const int cw = dlg.width() - 36, ch = dlg.height() - 100 - secondRow;
    const float f = std::min(float(cw) / float(W), float(ch) / float(H));
    // Truncated after scaling, as the dialog is expected to size the pane.
    return f < 1.0f ? QSize(int(double(f) * W), int(double(f) * H)) : QSize(W, H);
}

TEST(SprayMoveDialog, OpensAtTheScreensCornerWithEveryControlInside)
{
    PreviewDialogDriver driver(64, 48);
    CSprayMoveDlg dlg;
    driver.open(dlg);
    // At the screen's origin plus the 75 × 30 margin; KeepsItsRowOnALargeScreen checks the same
    // offset from other area corners.
    EXPECT_EQ(dlg.pos(), QPoint(75, 30));
    EXPECT_EQ(dlg.size(), expectedDialogSize());
    const QRect client(QPoint(0, 0), dlg.size());
    for (int id : {1, 2, IDC_NAVIGATOR_PANE, IDC_SLIDER1, IDC_VALUE_EDIT1, IDC_SM_RADIUS_LABEL, IDC_SM_DIRECTION,
                   IDC_SM_DIRECTION_LABEL})
        EXPECT_TRUE(client.contains(dlg.item<QWidget>(id)->geometry())) << id;
    expectApart(dlg);

    QStringList items;
    for (int i = 0; i < dlg.item<QComboBox>(IDC_SM_DIRECTION)->count(); ++i)
        items << dlg.item<QComboBox>(IDC_SM_DIRECTION)->itemText(i);
    EXPECT_EQ(items, (QStringList{"右から左へ", "左から右へ", "上から下へ", "下から上へ", "中心から周辺へ",
                                  "指定ポイントから周辺へ"}));
    EXPECT_EQ(driver.slider(IDC_SLIDER1)->minimum(), 2);
    EXPECT_EQ(driver.slider(IDC_SLIDER1)->maximum(), 300);
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("10"));

    // A picture smaller than the pane: shown 1:1 in a pane shrunk to it.
    EXPECT_EQ(dlg.pane(IDC_NAVIGATOR_PANE)->size(), QSize(64, 48));
    // The 64 × 48 picture fits, so its scale is exactly 1.
    EXPECT_EQ(dlg.Scale(), 1.0f);
    EXPECT_EQ(wholePane(driver, dlg), expectedMove(driver, dlg, 10));
    // OK with nothing changed reports the start radius 10 and the first direction.
    ASSERT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.radius, 10);
    EXPECT_EQ(dlg.direction, 0);
}

// LayOutOn takes a chosen screen area. OK and Cancel always sit at DW - 370 and DW - 270 on the
// line height - 130; for 1280 × 1024 that puts them at x = 910 and x = 1010 on y = 894.
TEST(SprayMoveDialog, KeepsItsRowOnALargeScreenAndFitsASmallOne)
{
    struct Case {
        const char* what;
        QRect area;
        bool rowAtTheRight;   // the row placed from the right edge, as on a large screen
        int rows;
    };
    // The cases at widths 1024 and 1023 and heights 700 and 600 mark where the row stops being
    // placed from the right edge. The two narrowest areas need a second row.
    const Case cases[] = {
        {"1280 × 1024", QRect(0, 0, 1280, 1024), true, 1},
        {"1024 × 700, beside a panel", QRect(60, 24, 1024, 700), true, 1},
        {"1023 × 700", QRect(0, 0, 1023, 700), false, 1},
        {"1024 × 600", QRect(0, 0, 1024, 600), false, 1},
        {"800 × 600", QRect(0, 0, 800, 600), false, 2},
        {"640 × 480", QRect(0, 0, 640, 480), false, 2},
    };
    PreviewDialogDriver driver(4000, 3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSprayMoveDlg dlg;
        driver.open(dlg);
        dlg.LayOutOn(c.area);
        const auto at = [&](int id) { return dlg.item<QWidget>(id)->pos(); };
        const int DW = c.area.width();
        const int y = c.area.height() - 130;
        EXPECT_EQ(dlg.pos(), c.area.topLeft() + QPoint(75, 30));
        EXPECT_EQ(dlg.size(), c.area.size() - QSize(150, 60));
        EXPECT_EQ(at(1), QPoint(DW - 370, y));
        EXPECT_EQ(at(2), QPoint(DW - 270, y));

        // The other controls keep their spacing; only where the row starts changes.
        const int lw = dlg.item<QWidget>(IDC_SM_DIRECTION)->width();
        const int sw = dlg.item<QWidget>(IDC_SLIDER1)->width();
        // On a large area the row starts at DW - 800 - lw; otherwise it starts under the pane's
        // left edge.
        const int start = c.rowAtTheRight ? DW - 800 - lw : dlg.pane(IDC_NAVIGATOR_PANE)->x();
        const int rowY = at(IDC_SM_DIRECTION).y();
        // One row when the direction combo shares the buttons' line; otherwise a second row.
        EXPECT_EQ(rowY == y ? 1 : 2, c.rows);
        EXPECT_EQ(at(IDC_SM_DIRECTION_LABEL), QPoint(start, rowY));
        EXPECT_EQ(at(IDC_SM_DIRECTION), QPoint(start + 40, rowY));
        EXPECT_EQ(at(IDC_SM_RADIUS_LABEL), QPoint(start + lw + 70, rowY));
        EXPECT_EQ(at(IDC_SLIDER1), QPoint(start + lw + 100, rowY));
        EXPECT_EQ(at(IDC_VALUE_EDIT1), QPoint(start + lw + 115 + sw, rowY));

        // OK and Cancel on the area; the pane fitted into the room above the rows.
        for (int id : {1, 2}) {
            const QWidget* button = dlg.item<QWidget>(id);
            EXPECT_TRUE(c.area.contains(QRect(dlg.pos() + button->pos(), button->size()))) << id;
        }
        // A second row takes y - rowY of room from the pane; with one row that is 0.
        EXPECT_EQ(dlg.pane(IDC_NAVIGATOR_PANE)->size(), expectedPane(dlg, 4000, 3000, y - rowY));
        expectApart(dlg);
    }
}

TEST(SprayMoveDialog, ALargePictureIsScaledWithItsRadiusAndPoint)
{
    PreviewDialogDriver driver(4000, 3000);
    CSprayMoveDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.pane(IDC_NAVIGATOR_PANE)->size(), expectedPane(dlg, 4000, 3000));
    // Small enough that radius 2 scales to 0.
    ASSERT_LT(dlg.Scale(), 0.25f);

    // Radius 2 scales to 0: the pane shows the scaled picture as it is.
    driver.releaseSlider(IDC_SLIDER1, 2);
    EXPECT_EQ(wholePane(driver, dlg), driver.scaledCopy());

    driver.releaseSlider(IDC_SLIDER1, 60);
    for (int direction : {3, 0, 4}) {
        SCOPED_TRACE(direction);
        chooseDirection(driver, dlg, direction);
        EXPECT_EQ(wholePane(driver, dlg), expectedMove(driver, dlg, 60));
    }
    // A picked point, scaled into the pane; the prompt covers the bottom rows.
    chooseDirection(driver, dlg, 5);
    // Only the release picks the point; the press position plays no part.
    driver.press(IDC_NAVIGATOR_PANE, {100, 100});
    driver.release(IDC_NAVIGATOR_PANE, {360, 270});
    EXPECT_EQ(dlg.centerX, int(360.0 / double(dlg.Scale())));
    // Rows are counted from the bottom, so the pane's y is scaled back and subtracted from the
    // height of 3000.
    EXPECT_EQ(dlg.centerY, 3000 - int(270.0 / double(dlg.Scale())));
    // The bottom 20 rows hold the prompt, so only the rows above it are compared.
    const int above = dlg.pane(IDC_NAVIGATOR_PANE)->height() - 20;
    EXPECT_EQ(topRows(wholePane(driver, dlg), above), topRows(expectedMove(driver, dlg, 60), above));
}

TEST(SprayMoveDialog, ThePromptAndThePickedPointBelongToTheDirectionFromAPoint)
{
    PreviewDialogDriver driver(400, 300);
    CSprayMoveDlg dlg;
    driver.open(dlg);
    ASSERT_EQ(dlg.Scale(), 1.0f);
    // Counts the pixels whose first three bytes differ from the expected move. Each one must lie
    // in the bottom 20 rows of the 300-high pane, and at x ≥ 2.
    const auto promptArea = [&] {
        const preview::Buffer pane = wholePane(driver, dlg);
        const preview::Buffer expected = expectedMove(driver, dlg, 10);
        int differing = 0;
        for (int y = 0; y < pane.height; ++y)
            for (int x = 0; x < pane.width; ++x)
                if (!std::equal(pane.pixel(x, y), pane.pixel(x, y) + 3, expected.pixel(x, y))) {
                    ++differing;
                    // Only inside the prompt's line at the pane's bottom-left.
                    EXPECT_GE(y, 300 - 20);
                    EXPECT_GE(x, 2);
                }
        return differing;
    };

    // Before any pick the point is the picture's bottom-left corner.
    chooseDirection(driver, dlg, 5);
    EXPECT_EQ(dlg.direction, 5);
    EXPECT_GT(promptArea(), 0);
    chooseDirection(driver, dlg, 4);
    EXPECT_EQ(promptArea(), 0);

    // In other directions a press in the pane picks nothing.
    driver.press(IDC_NAVIGATOR_PANE, {10, 10});
    driver.release(IDC_NAVIGATOR_PANE, {50, 60});
    EXPECT_EQ(dlg.centerX, 0);
    EXPECT_EQ(dlg.centerY, 0);

    chooseDirection(driver, dlg, 5);
    // A press outside the pane does nothing, wherever the release is.
    const QRect paneRect = dlg.pane(IDC_NAVIGATOR_PANE)->geometry();
    // The press starts outside the pane, so even a release inside it picks nothing.
    driver.pressAt(paneRect.bottomRight() + QPoint(5, 5));
    driver.releaseAt(paneRect.topLeft() + QPoint(30, 40));
    EXPECT_EQ(dlg.centerX, 0);
    EXPECT_EQ(dlg.centerY, 0);

    // While the button is held the pane shows the picture (and the prompt) only.
    driver.press(IDC_NAVIGATOR_PANE, {10, 10});
    driver.drag(IDC_NAVIGATOR_PANE, {20, 20});
    // While the button is held, no spray is drawn: the rows above the prompt equal the scaled
    // picture.
    EXPECT_EQ(topRows(wholePane(driver, dlg), 300 - 20), topRows(driver.scaledCopy(), 300 - 20));
    driver.release(IDC_NAVIGATOR_PANE, {120, 100});
    EXPECT_EQ(dlg.centerX, 120);
    // At scale 1, pane row 100 becomes 300 - 100 = 200.
    EXPECT_EQ(dlg.centerY, 200);
    EXPECT_GT(promptArea(), 0);

    // Released beyond the pane: a point outside the picture, used as it is.
    driver.press(IDC_NAVIGATOR_PANE, {10, 10});
    // The pane's bottom-right pixel is (399, 299), so this release is at (410, 320) in pane
    // coordinates. That gives centreX 410 and centreY 300 - 320 = -20.
    driver.releaseAt(paneRect.bottomRight() + QPoint(11, 21));
    EXPECT_EQ(dlg.centerX, 400 + 10);
    EXPECT_EQ(dlg.centerY, 300 - (300 + 20));
    EXPECT_GT(promptArea(), 0);

    ASSERT_EQ(driver.pressOk(), 1);
    // OK keeps direction 5 with the point picked outside the picture.
    EXPECT_EQ(dlg.direction, 5);
}
