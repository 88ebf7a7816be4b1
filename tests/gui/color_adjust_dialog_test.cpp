// The colour adjustment dialog: its mode table, the tenths of the gamma mode, reset, the
// hidden range buttons, the preview after each release and the values returned on OK.
#include "dialogs/tone/ColorAdjustDlg.h"
#include "dialogs/tone/ColorAdjustPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <array>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

constexpr std::array<int, 3> kSliders = {IDC_SLIDER1, IDC_SLIDER2, IDC_SLIDER3};
constexpr std::array<int, 3> kEdits = {IDC_VALUE_EDIT1, IDC_VALUE_EDIT2, IDC_VALUE_EDIT3};
constexpr std::array<int, 3> kLabels = {IDC_CA_LABEL1, IDC_CA_LABEL2, IDC_CA_LABEL3};
constexpr std::array<int, 3> kRangeLabels = {IDC_CA_RANGE1, IDC_CA_RANGE2, IDC_CA_RANGE3};
constexpr std::array<int, 3> kNarrow = {IDC_CA_NARROW1, IDC_CA_NARROW2, IDC_CA_NARROW3};
constexpr std::array<int, 3> kRestore = {IDC_CA_RESTORE1, IDC_CA_RESTORE2, IDC_CA_RESTORE3};

// The text a range label shows for a bound pair. The tests compare it after opening, after
// narrowing, after restoring and after a reset.
QString rangeLabel(int low, int high) { return QStringLiteral("( 入力範囲 %1～%2 )").arg(low).arg(high); }

// The mode's routine over the region cut from the picture, at the sliders' positions.
preview::Buffer expected(const PreviewDialogDriver& driver, const CColorAdjustDlg& dlg)
{
    namespace ca = preview::color_adjust;
    // The preview region cut from the picture is the source, and its copy is overwritten by the
    // mode's routine.
    const preview::Buffer region = driver.regionBuffer();
    preview::Buffer out = region;
    const int p1 = dlg.item<QSlider>(IDC_SLIDER1)->value();
    const int p2 = dlg.item<QSlider>(IDC_SLIDER2)->value();
    const int p3 = dlg.item<QSlider>(IDC_SLIDER3)->value();
    const int w = region.width, h = region.height;
    switch (dlg.mode) {
    case 1: ca::Balance(region, out, p1, p2, p3, w, h); break;
    case 2: ca::CyanMagentaYellow(region, out, p1, p2, p3, w, h); break;
    case 3: ca::HueSaturationBrightness(region, out, p1, p2, p3, w, h); break;
    // The average-colour mode takes the mean of the whole picture, not just the region.
    case 4: ca::AverageColor(region, out, ca::PictureMean(*driver.picture()), p1, p2, p3, w, h); break;
    // Mode 5, gamma, falls to the default branch, as does any mode not listed.
    default: ca::Gamma(region, out, p1, p2, p3, w, h); break;
    }
    return out;
}

preview::Buffer shown(const PreviewDialogDriver& driver)
{
    const core::Rect r = driver.region();
    // The pane is read at the region's size, so the comparison with expected() is pixel for pixel.
    return driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height());
}

// One row per mode: the caption, the three labels, each slider's bounds, and the shared start
// position with the text its edit shows.
struct ModeRow {
    int mode;
    const char* caption;
    const char* labels[3];
    int low[3], high[3];
    int start;
    const char* startText;
};

// Ordered by mode from 1 to 5. A later test looks rows up as kModes[mode - 1], so the order must
// stay.
const ModeRow kModes[] = {
    {1, "カラーバランス", {"シアン～赤", "マゼンダ～緑", "黄色～青"}, {-255, -255, -255}, {255, 255, 255}, 0, "0"},
    {2, "シアン・マゼンダ・イエロー　カラー調整", {"   C", "   M", "   Y"}, {-100, -100, -100}, {100, 100, 100}, 0, "0"},
    {3, "色相・彩度・輝度", {"色相", "彩度", "輝度"}, {-180, -255, -255}, {180, 255, 255}, 0, "0"},
    {4, "平均色調整", {"   R", "   G", "   B"}, {0, 0, 0}, {255, 255, 255}, 128, "128"},
    {5, "ガンマ補正", {"   R", "   G", "   B"}, {5, 5, 5}, {50, 50, 50}, 10, "1.0"},
};

} // namespace

TEST(ColorAdjustDialog, ModeTableSetsCaptionLabelsRangesAndStarts)
{
    for (const ModeRow& m : kModes) {
        SCOPED_TRACE(m.mode);
        PreviewDialogDriver driver(300, 240);
        CColorAdjustDlg dlg;
        dlg.mode = m.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(m.caption));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dlg.item<QLabel>(kLabels[i])->text(), QString::fromUtf8(m.labels[i])) << i;
            const QSlider* s = dlg.item<QSlider>(kSliders[i]);
            EXPECT_EQ(s->minimum(), m.low[i]) << i;
            EXPECT_EQ(s->maximum(), m.high[i]) << i;
            EXPECT_EQ(s->value(), m.start) << i;
            // For gamma, the start position of 10 shows as "1.0" rather than as the raw number.
            EXPECT_EQ(dlg.item<QLineEdit>(kEdits[i])->text(), QString::fromUtf8(m.startText)) << i;
            // The range controls exist hidden: labels written, "拡張" disabled, "詳細" enabled.
            const QLabel* range = dlg.item<QLabel>(kRangeLabels[i]);
            EXPECT_TRUE(range->isHidden());
            EXPECT_EQ(range->text(), rangeLabel(m.low[i], m.high[i])) << i;
            EXPECT_TRUE(dlg.item<QAbstractButton>(kNarrow[i])->isHidden());
            // The narrow buttons start enabled and the restore buttons start disabled, even though
            // both are hidden.
            EXPECT_TRUE(dlg.item<QAbstractButton>(kNarrow[i])->isEnabled());
            EXPECT_TRUE(dlg.item<QAbstractButton>(kRestore[i])->isHidden());
            EXPECT_FALSE(dlg.item<QAbstractButton>(kRestore[i])->isEnabled());
        }
        for (int unused : {IDC_UNUSED_SLIDER1, IDC_UNUSED_SLIDER2, IDC_UNUSED_SLIDER3})
            EXPECT_TRUE(dlg.item<QSlider>(unused)->isHidden());
        // The preview region starts at the picture's origin.
        EXPECT_EQ(dlg.cropX, 0);
        EXPECT_EQ(dlg.cropY, 0);
        EXPECT_EQ(shown(driver), expected(driver, dlg));
    }
}

TEST(ColorAdjustDialog, GammaPositionsShowAsTenths)
{
    PreviewDialogDriver driver(80, 60);
    CColorAdjustDlg dlg;
    dlg.mode = 5;
    driver.open(dlg);
    struct Case {
        int position;
        const char* text;
    };
    // Positions are shown in tenths with one decimal place: 5 → "0.5", 25 → "2.5". The bounds are
    // 5 and 50.
    for (const Case& c : {Case{5, "0.5"}, Case{9, "0.9"}, Case{10, "1.0"}, Case{25, "2.5"}, Case{50, "5.0"}})
        for (int i = 0; i < 3; ++i) {
            // setValue is called directly, without a release, so the edit must follow the value
            // change itself.
            dlg.item<QSlider>(kSliders[i])->setValue(c.position);
            EXPECT_EQ(dlg.item<QLineEdit>(kEdits[i])->text(), QString::fromUtf8(c.text)) << c.position;
        }
}

TEST(ColorAdjustDialog, PreviewAfterEachReleaseIsTheModesRoutineOverTheRegion)
{
    struct Case {
        int mode;
        std::array<int, 3> positions;
    };
    // The cases include slider bounds, such as 255 in mode 1, -100 in mode 2, -255 in mode 3, 0 in
    // mode 4, and 5 and 50 in gamma.
    const Case cases[] = {
        {1, {255, -30, 90}}, {2, {40, 40, 40}}, {2, {-100, 20, 70}}, {3, {120, -255, 45}},
        {3, {-90, 80, -10}}, {4, {0, 200, 128}}, {5, {5, 33, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The picture is larger than in the other tests. The drag below expects the region to move
        // off the origin on both axes.
        PreviewDialogDriver driver(500, 400);
        CColorAdjustDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        for (int i = 0; i < 3; ++i) {
            // The preview is compared after each single release, not only after all three.
            driver.releaseSlider(kSliders[i], c.positions[i]);
            EXPECT_EQ(shown(driver), expected(driver, dlg)) << "after slider " << i;
        }
        // Moved to another place of the picture, the region follows.
        const QRect nav = dlg.NavigatorRect();
        // The drag starts near the navigator's bottom-left corner and ends near its middle. Both
        // crop coordinates must grow from 0.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav.height() - 2));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(nav.width() / 2, nav.height() / 3));
        EXPECT_GT(dlg.cropX, 0);
        EXPECT_GT(dlg.cropY, 0);
        EXPECT_EQ(shown(driver), expected(driver, dlg)) << "moved";
    }
}

TEST(ColorAdjustDialog, RangeButtonsNarrowAndRestoreAndResetUndoesEverything)
{
    struct Case {
        int mode, line, position;
        int narrowLow, narrowHigh, restoredLow, restoredHigh;
    };
    // The narrowed range is the position ± 10, cut at the bounds that restore brings back. For
    // example, 250 gives 240 to 255, and 3 gives 0 to 13. Gamma's 45 gives 35 to 55 uncut, above
    // its bound of 50.
    const Case cases[] = {
        {1, 0, 250, 240, 255, -255, 255},
        {2, 1, 0, -10, 10, -255, 255},     // mode 2 restores the wider bounds
        {3, 0, -175, -180, -165, -180, 180},
        {3, 2, 100, 90, 110, -255, 255},
        {4, 2, 3, 0, 13, 0, 255},
        {5, 1, 45, 35, 55, 5, 50},         // uncut, restored to the start range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " line " << c.line);
        PreviewDialogDriver driver(200, 150);
        CColorAdjustDlg dlg;
        dlg.mode = c.mode;
        driver.open(dlg);
        const int slider = kSliders[c.line];
        QSlider* s = dlg.item<QSlider>(slider);
        // The slider is moved first, so the narrowed range is centred on this position rather than
        // on the start.
        driver.releaseSlider(slider, c.position);

        driver.click(kNarrow[c.line]);
        EXPECT_EQ(s->minimum(), c.narrowLow);
        EXPECT_EQ(s->maximum(), c.narrowHigh);
        // Narrowing changes the bounds but keeps the position.
        EXPECT_EQ(s->value(), c.position);
        EXPECT_EQ(dlg.item<QLabel>(kRangeLabels[c.line])->text(), rangeLabel(c.narrowLow, c.narrowHigh));
        // While a line is narrowed, only its restore button is enabled.
        EXPECT_FALSE(dlg.item<QAbstractButton>(kNarrow[c.line])->isEnabled());
        EXPECT_TRUE(dlg.item<QAbstractButton>(kRestore[c.line])->isEnabled());

        driver.click(kRestore[c.line]);
        // Restore brings back the case's wider bounds. In mode 2 these are -255 to 255, not the
        // table's -100 to 100.
        EXPECT_EQ(s->minimum(), c.restoredLow);
        EXPECT_EQ(s->maximum(), c.restoredHigh);
        EXPECT_EQ(s->value(), c.position);
        EXPECT_EQ(dlg.item<QLabel>(kRangeLabels[c.line])->text(), rangeLabel(c.restoredLow, c.restoredHigh));
        EXPECT_TRUE(dlg.item<QAbstractButton>(kNarrow[c.line])->isEnabled());
        EXPECT_FALSE(dlg.item<QAbstractButton>(kRestore[c.line])->isEnabled());

        // Narrowed again, every slider moved: reset brings back the mode's table and its
        // preview, and leaves the buttons' states alone.
        driver.click(kNarrow[c.line]);
        // Every other slider is moved to its maximum, so the reset below has something to undo on
        // every line.
        for (int other : kSliders)
            if (other != slider)
                driver.releaseSlider(other, dlg.item<QSlider>(other)->maximum());
        driver.click(IDC_CA_RESET);
        // Picks the row for this mode by the table's mode order.
        const ModeRow& m = kModes[c.mode - 1];
        for (int i = 0; i < 3; ++i) {
            const QSlider* t = dlg.item<QSlider>(kSliders[i]);
            EXPECT_EQ(t->minimum(), m.low[i]) << i;
            EXPECT_EQ(t->maximum(), m.high[i]) << i;
            EXPECT_EQ(t->value(), m.start) << i;
            EXPECT_EQ(dlg.item<QLabel>(kRangeLabels[i])->text(), rangeLabel(m.low[i], m.high[i])) << i;
        }
        // After the reset, the narrowed line's buttons stay as narrowing left them, although its
        // bounds and label are back to the table's.
        EXPECT_FALSE(dlg.item<QAbstractButton>(kNarrow[c.line])->isEnabled());
        EXPECT_TRUE(dlg.item<QAbstractButton>(kRestore[c.line])->isEnabled());
        EXPECT_EQ(shown(driver), expected(driver, dlg));
    }
}

TEST(ColorAdjustDialog, OkReturnsTheThreePositions)
{
    PreviewDialogDriver driver(100, 80);
    CColorAdjustDlg dlg;
    dlg.mode = 3;
    driver.open(dlg);
    driver.releaseSlider(IDC_SLIDER1, -120);
    driver.releaseSlider(IDC_SLIDER2, 64);
    // Three Left presses from a start of 0 are expected to end at -3.
    driver.pressKey(IDC_SLIDER3, Qt::Key_Left, 3);
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.value1, -120);
    EXPECT_EQ(dlg.value2, 64);
    EXPECT_EQ(dlg.value3, -3);

    // The second dialog is opened on the same driver and then cancelled.
    CColorAdjustDlg cancelled;
    cancelled.mode = 5;
    driver.open(cancelled);
    driver.releaseSlider(IDC_SLIDER1, 30);
    // A return of 2 means the dialog was cancelled.
    EXPECT_EQ(driver.pressCancel(), 2);
    // The slider was moved to 30 and the gamma start is 10, yet value1 stays 0. The returned
    // members are not filled in on Cancel.
    EXPECT_EQ(cancelled.value1, 0);
}
