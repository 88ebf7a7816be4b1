// The pile dialog through the preview frame's driver: its table of captions, labels,
// visible sliders, ranges and starts over the twelve modes, the preview pane against the
// routine each mode and gloss choice runs over the region, the ramp on the screen over a
// grey picture, and the members after OK and Cancel.
#include "dialogs/effects/PileDlg.h"
#include "dialogs/effects/PilePreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"
#include "support/RampAlongRuns.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

namespace pl = preview::pile;
using Routine = void (*)(const preview::Buffer&, preview::Buffer&, int, double, int, int, int, int,
                         preview::Progress*);

// Reads a control's text whether the template made it a label or an edit. The label lookup comes
// first because item<T> gives null for a control of another type, and only then is the control
// taken as an edit.
QString text(const dialogs::PreviewDialog& d, int id)
{
    if (auto* label = d.item<QLabel>(id))
        return label->text();
    return d.item<QLineEdit>(id)->text();
}

// One row of the dialog's expected layout for each mode. label1066 is compared with IDC_LABEL2's
// text and label1067 with IDC_LABEL1's, and low1067, high1067 and start1067 give slider 2's range
// and starting value.
struct Mode {
    int mode;
    const char* caption;
    const char* label1066;
    const char* label1067;
    const char* label1068;   // null: slider 1068, its label and edit hidden
    int low1067, high1067, start1067;
    Routine gloss;           // the routine previewed with "光沢あり", adding the ramp
    Routine noGloss;         // and with "光沢なし", subtracting it
    bool columns;
    bool walkReversed;       // the caption's direction runs against the preview's top-down, left-right order
};

// Rows run in mode order 0 to 11. Only modes 4–7 have a third label, and their slider 2 runs
// 2..100 from 10 instead of 0..255 from 100. The preview pairs differ from the command's: here
// "ToEnd" is the gloss routine for left to right, and top to bottom is not reversed, because the
// preview walks top-down.
const std::vector<Mode> kModes = {
    {0, "パイル（左から右へ）", "長さ", "明暗", nullptr, 0, 255, 100, pl::PreviewPileRowsRampToEnd,
     pl::PreviewPileRowsRampToStart, false, false},
    {1, "パイル（右から左へ）", "長さ", "明暗", nullptr, 0, 255, 100, pl::PreviewPileRowsRampToStart,
     pl::PreviewPileRowsRampToEnd, false, true},
    {2, "パイル（上から下へ）", "長さ", "明暗", nullptr, 0, 255, 100, pl::PreviewPileColumnsRampToStart,
     pl::PreviewPileColumnsRampToEnd, true, false},
    {3, "パイル（下から上へ）", "長さ", "明暗", nullptr, 0, 255, 100, pl::PreviewPileColumnsRampToEnd,
     pl::PreviewPileColumnsRampToStart, true, true},
    {4, "ランダムタイル（左から右へ）", "幅", "高さ", "明暗", 2, 100, 10, pl::PreviewPileRowsRampToEnd,
     pl::PreviewPileRowsRampToStart, false, false},
    {5, "ランダムタイル（右から左へ）", "幅", "高さ", "明暗", 2, 100, 10, pl::PreviewPileRowsRampToStart,
     pl::PreviewPileRowsRampToEnd, false, true},
    {6, "ランダムタイル（上から下へ）", "高さ", "幅", "明暗", 2, 100, 10, pl::PreviewPileColumnsRampToStart,
     pl::PreviewPileColumnsRampToEnd, true, false},
    {7, "ランダムタイル（下から上へ）", "高さ", "幅", "明暗", 2, 100, 10, pl::PreviewPileColumnsRampToEnd,
     pl::PreviewPileColumnsRampToStart, true, true},
    {8, "明るさパイル（左から右へ）", "長さ", "明暗", nullptr, 0, 255, 100, pl::PreviewBrightnessPileRowsRampToEnd,
     pl::PreviewBrightnessPileRowsRampToStart, false, false},
    {9, "明るさパイル（右から左へ）", "長さ", "明暗", nullptr, 0, 255, 100,
     pl::PreviewBrightnessPileRowsRampToStart, pl::PreviewBrightnessPileRowsRampToEnd, false, true},
    {10, "明るさパイル（上から下へ）", "長さ", "明暗", nullptr, 0, 255, 100,
     pl::PreviewBrightnessPileColumnsRampToStart, pl::PreviewBrightnessPileColumnsRampToEnd, true, false},
    {11, "明るさパイル（下から上へ）", "長さ", "明暗", nullptr, 0, 255, 100,
     pl::PreviewBrightnessPileColumnsRampToEnd, pl::PreviewBrightnessPileColumnsRampToStart, true, true},
};

// True for the random-tile rows, the only ones with a third label. The tests use it to choose
// which slider carries the brightness step and whether the band is 3 or 1.
bool tiles(const Mode& m) { return m.label1068 != nullptr; }

} // namespace

TEST(PileDialog, CaptionLabelsSlidersRangesAndStartsByMode)
{
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.caption);
        // Each mode gets a fresh driver and dialog, so no slider or option state carries over from
        // the previous row.
        PreviewDialogDriver driver(300, 260);
        CPileDlg dlg;
        dlg.mode = m.mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(m.caption));
        EXPECT_EQ(text(dlg, IDC_LABEL2), QString::fromUtf8(m.label1066));
        EXPECT_EQ(text(dlg, IDC_LABEL1), QString::fromUtf8(m.label1067));
        const bool third = tiles(m);
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->isVisible(), third);
        EXPECT_EQ(dlg.item<QLabel>(IDC_LABEL3)->isVisible(), third);
        EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT3)->isVisible(), third);
        // The third label's text is checked even when it is hidden: pile modes keep "太さ" there.
        EXPECT_EQ(text(dlg, IDC_LABEL3), QString::fromUtf8(third ? m.label1068 : "太さ"));

        // Slider 1 has the same range and start in all twelve modes.
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->minimum(), 2);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->maximum(), 100);
        EXPECT_EQ(driver.slider(IDC_SLIDER1)->value(), 10);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->minimum(), m.low1067);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->maximum(), m.high1067);
        EXPECT_EQ(driver.slider(IDC_SLIDER2)->value(), m.start1067);
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->minimum(), 1) << "ranged even when hidden";
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->maximum(), 255);
        EXPECT_EQ(driver.slider(IDC_SLIDER3)->value(), 100);

        EXPECT_EQ(text(dlg, IDC_VALUE_EDIT1), "10");
        EXPECT_EQ(text(dlg, IDC_VALUE_EDIT2), QString::number(m.start1067));
        EXPECT_EQ(text(dlg, IDC_VALUE_EDIT3), third ? "100" : "") << "the hidden slider's edit stays empty";
        EXPECT_TRUE(dlg.item<QAbstractButton>(IDC_PILE_GLOSS)->isChecked());
        EXPECT_FALSE(dlg.item<QAbstractButton>(IDC_PILE_NO_GLOSS)->isChecked());
        // The crop origin starts at the picture's top-left corner.
        EXPECT_EQ(dlg.cropX, 0);
        EXPECT_EQ(dlg.cropY, 0);
    }
}

TEST(PileDialog, ThePaneShowsTheRoutineOfTheModeAndGlossOverTheRegion)
{
    for (const Mode& m : kModes)
        for (bool gloss : {true, false}) {
            SCOPED_TRACE(std::string(m.caption) + (gloss ? " 光沢あり" : " 光沢なし"));
            PreviewDialogDriver driver(300, 260);
            CPileDlg dlg;
            dlg.mode = m.mode;
            driver.open(dlg);
            // Released values: length 7 in every mode. Tiles take a band of 3 from slider 2 and a
            // step of 45 from slider 3; the other modes take a step of 37 from slider 2.
            driver.releaseSlider(IDC_SLIDER1, 7);
            driver.releaseSlider(IDC_SLIDER2, tiles(m) ? 3 : 37);
            if (tiles(m))
                driver.releaseSlider(IDC_SLIDER3, 45);
            // The opposite option is clicked first and the pane sampled, so the second click is a
            // real change whose repaint must show up in the 40 × 40 pane.
            driver.click(gloss ? IDC_PILE_NO_GLOSS : IDC_PILE_GLOSS);
            const preview::Buffer before = driver.paneBuffer(IDC_PREVIEW_PANE, 40, 40);
            driver.click(gloss ? IDC_PILE_GLOSS : IDC_PILE_NO_GLOSS);
            EXPECT_NE(driver.paneBuffer(IDC_PREVIEW_PANE, 40, 40), before) << "the option click repaints";

            const core::Rect r = driver.region();
            ASSERT_GT(r.width(), 0);
            const preview::Buffer region = driver.regionBuffer();
            preview::Buffer want = region;
            // The step is the slider value times 0.1, so 45 gives about 4.5 and 37 about 3.7, as
            // the dialog itself derives it.
            const double step = tiles(m) ? 45 * 0.1 : 37 * 0.1;
            const int band = tiles(m) ? 3 : 1;
            (gloss ? m.gloss : m.noGloss)(region, want, 7, step, band, gloss ? 1 : 0, r.width(), r.height(),
                                          nullptr);
            // The mode's routine runs on a copy of the region with length 7, the step, the band
            // and an add flag of 1 with gloss and 0 without. The pane must then match it byte for
            // byte at the region's size.
            EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height()), want);
        }
}

TEST(PileDialog, OnAGreyPictureThePaneBrightensInTheCaptionsDirection)
{
    for (const Mode& m : kModes)
        for (bool gloss : {true, false}) {
            SCOPED_TRACE(std::string(m.caption) + (gloss ? " 光沢あり" : " 光沢なし"));
            PreviewDialogDriver driver(120, 90);
            CQvImage* pic = driver.picture();
            // Every byte is 128, so any difference in the pane comes from the ramp alone.
            std::memset(pic->pixels, 128, pic->BufferSize());
            CPileDlg dlg;
            dlg.mode = m.mode;
            driver.open(dlg);
            // A step of 24 (about 2.4) goes on slider 3 for tiles and on slider 2 otherwise.
            // Length stays at its start of 10.
            driver.releaseSlider(tiles(m) ? IDC_SLIDER3 : IDC_SLIDER2, 24);
            if (!gloss)
                driver.click(IDC_PILE_NO_GLOSS);
            const core::Rect r = driver.region();
            const preview::Buffer shown = driver.paneBuffer(IDC_PREVIEW_PANE, r.width(), r.height());
            // Column modes walk each pane column from top to bottom; row modes walk each row from
            // left to right.
            const int lines = m.columns ? shown.width : shown.height;
            const int length = m.columns ? shown.height : shown.width;
            for (int line = 0; line < lines; ++line) {
                std::vector<int> values;
                for (int k = 0; k < length; ++k)
                    values.push_back(m.columns ? shown.pixel(line, k)[1] : shown.pixel(k, line)[1]);
                // Channel 1 of each pixel along the line is checked against a base of 128. The
                // gloss choice and walkReversed tell which way the ramp must rise, and 10 is the
                // length slider's start.
                ASSERT_TRUE(testing_support::RisesAlongRuns(values, 128, gloss, m.walkReversed, 10)) << "line " << line;
            }
        }
}

TEST(PileDialog, OkReadsTheSlidersAndTheGlossChoiceCancelReadsNothing)
{
    {
        PreviewDialogDriver driver;
        CPileDlg dlg;
        // Mode 2 is a pile mode, so slider 3 is hidden but is still read on OK.
        dlg.mode = 2;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER1, 33);
        driver.releaseSlider(IDC_SLIDER2, 0);
        driver.click(IDC_PILE_NO_GLOSS);
        // pressOk and pressCancel return the dialog result, 1 for OK and 2 for Cancel.
        ASSERT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.length, 33);
        EXPECT_EQ(dlg.lightDark, 0);
        EXPECT_EQ(dlg.thickness, 100) << "the hidden slider is read too";
        // 1 records the "光沢なし" option that was clicked.
        EXPECT_EQ(dlg.gloss, 1);
    }
    {
        PreviewDialogDriver driver;
        CPileDlg dlg;
        dlg.mode = 5;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER3, 200);
        ASSERT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.length, 10);
        // lightDark comes from slider 2, left at its tile start of 10, while thickness takes
        // slider 3's 200.
        EXPECT_EQ(dlg.lightDark, 10);
        EXPECT_EQ(dlg.thickness, 200);
        // With no option clicked, gloss stays at 0, the "光沢あり" choice checked at the start.
        EXPECT_EQ(dlg.gloss, 0);
    }
    {
        PreviewDialogDriver driver;
        CPileDlg dlg;
        dlg.mode = 9;
        driver.open(dlg);
        driver.releaseSlider(IDC_SLIDER1, 50);
        ASSERT_EQ(driver.pressCancel(), 2);
        // Cancel leaves every member as it was before the dialog ran (0, 0, 0 and -1), even though
        // slider 1 was moved to 50.
        EXPECT_EQ(dlg.length, 0);
        EXPECT_EQ(dlg.lightDark, 0);
        EXPECT_EQ(dlg.thickness, 0);
        EXPECT_EQ(dlg.gloss, -1);
    }
}
