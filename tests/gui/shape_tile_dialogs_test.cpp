// The polygon-tile and random-shape dialogs: captions, slider ranges and the value shown at
// opening, the preview pane against the routines over the region, the preview grid scaled
// to the pane, tiny and very wide pictures, and the members after OK.
#include "dialogs/PaneWidget.h"
#include "dialogs/effects/PolygonTileDlg.h"
#include "dialogs/effects/PolygonTilePreview.h"
#include "dialogs/effects/RandomShapeDlg.h"
#include "dialogs/effects/RandomShapePreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace res;
using testing_support::PreviewDialogDriver;
using testing_support::SliderState;
using testing_support::stateOf;

namespace {

QString valueText(const dialogs::PreviewDialog& d) { return d.item<QLineEdit>(IDC_VALUE_EDIT1)->text(); }

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int, int)>;

// The routine over the region cut from the picture, against what the preview pane shows.
// `effectShows` empty: no claim (cells of one pixel are their own means).
void expectPaneIsRoutine(const PreviewDialogDriver& driver, const Routine& routine,
                         std::optional<bool> effectShows = true)
{
    const preview::Buffer region = driver.regionBuffer();
    ASSERT_GT(region.width, 0);
    preview::Buffer want = region;
    routine(region, want, region.width, region.height);
    if (effectShows) {
        EXPECT_EQ(want != region, *effectShows);
    }
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), want);
}

Routine polygonRoutine(int mode, int side)
{
    return [mode, side](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
        namespace pt = preview::polygon_tile;
        if (mode == 0)
            pt::PreviewTriangles(s, t, side, w, h);
        else if (mode == 1)
            pt::PreviewRhombi(s, t, side, w, h);
        else
            pt::PreviewHexagons(s, t, side, w, h);
    };
}

Routine shapesRoutine(int mode, int columns, int rows)
{
    return [=](const preview::Buffer& s, preview::Buffer& t, int w, int h) {
        preview::random_shape::PreviewRandomShapes(s, t, mode, columns, rows, w, h);
    };
}

// The members a random-shape command sets from the picture: its size and the fineness range
// m / 25 .. m / 2 of its smaller side m.
void setAsTheCommandDoes(CRandomShapeDlg& d, int mode, int width, int height)
{
    const int m = std::min(width, height);
    d.mode = mode;
    d.finenessMax = m / 2;
    d.finenessMin = m / 25;
    d.pictureWidth = width;
    d.pictureHeight = height;
}

int paneWidth(const dialogs::PreviewDialog& d) { return d.pane(IDC_PREVIEW_PANE)->width(); }

} // namespace

TEST(PolygonTileDialog, EachModeOpensAtSideTwentyAndPreviewsItsTiling)
{
    const char* captions[] = {"正三角形", "ひし形", "正六角形"};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        PreviewDialogDriver driver(500, 400);
        CPolygonTileDlg dlg;
        dlg.mode = mode;
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(captions[mode]));
        EXPECT_EQ(stateOf(driver, IDC_SLIDER1), (SliderState{5, 100, 20}));
        EXPECT_EQ(valueText(dlg), QStringLiteral("20"));
        expectPaneIsRoutine(driver, polygonRoutine(mode, 20));

        // A side chosen by keys shows in the edit and the preview.
        driver.pressKey(IDC_SLIDER1, Qt::Key_Left, 15);
        EXPECT_EQ(valueText(dlg), QStringLiteral("5"));
        expectPaneIsRoutine(driver, polygonRoutine(mode, 5));

        // The region moved in the navigator is previewed as it stands.
        driver.press(IDC_NAVIGATOR_PANE, QPoint(60, 40));
        driver.release(IDC_NAVIGATOR_PANE, QPoint(60, 40));
        ASSERT_NE(dlg.cropX + dlg.cropY, 0);
        expectPaneIsRoutine(driver, polygonRoutine(mode, 5));

        driver.releaseSlider(IDC_SLIDER1, 100);
        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.sideLength, 100);
    }
}

TEST(PolygonTileDialog, AnotherModeKeepsThePlaceholderCaptionAndShowsTheRegionUnprocessed)
{
    PreviewDialogDriver driver(500, 400);
    CPolygonTileDlg dlg;
    dlg.mode = 3;
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
    const preview::Buffer region = driver.regionBuffer();
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), region);
    EXPECT_EQ(driver.pressCancel(), 2);
}

TEST(RandomShapeDialog, OpensAtTheMeanOfTheCommandsRangeWithTheValueShown)
{
    const char* captions[] = {"ランダムな三角形", "ランダムな四角形"};
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode);
        PreviewDialogDriver driver(400, 300);
        CRandomShapeDlg dlg;
        setAsTheCommandDoes(dlg, mode, 400, 300);
        driver.open(dlg);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(captions[mode]));
        EXPECT_EQ(stateOf(driver, IDC_SLIDER1), (SliderState{12, 150, 81}));
        EXPECT_EQ(valueText(dlg), QStringLiteral("81"));
        // The grid scaled to the pane: pw × 81 / 400 columns, in the picture's proportions.
        const int columns = paneWidth(dlg) * 81 / 400;
        ASSERT_GT(columns, 1);
        expectPaneIsRoutine(driver, shapesRoutine(mode, columns, columns * 300 / 400));

        driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 4);
        EXPECT_EQ(valueText(dlg), QStringLiteral("85"));
        const int keyed = paneWidth(dlg) * 85 / 400;
        expectPaneIsRoutine(driver, shapesRoutine(mode, keyed, keyed * 300 / 400));
        driver.releaseSlider(IDC_SLIDER1, 150);
        const int most = paneWidth(dlg) * 150 / 400;
        expectPaneIsRoutine(driver, shapesRoutine(mode, most, most * 300 / 400));

        EXPECT_EQ(driver.pressOk(), 1);
        EXPECT_EQ(dlg.fineness, 150);
    }
}

TEST(RandomShapeDialog, TinyAndVeryWidePicturesPreviewWithoutFault)
{
    struct Case {
        const char* name;
        int width, height;
        SliderState range;
        int released;   // -1: the opening position
        int columns, rows;   // -1: scaled to the pane
        std::optional<bool> effectShows;
    };
    const Case cases[] = {
        // pane width × 12 / 3000 is 0: one column and one row over the whole region.
        {"3000 x 300 at 12", 3000, 300, {12, 150, 81}, 12, 1, 1, true},
        // Scaled to the pane, the cells are one pixel each.
        {"20 x 20", 20, 20, {0, 10, 5}, -1, -1, -1, std::nullopt},
        {"20 x 20 at 0", 20, 20, {0, 10, 5}, 0, 1, 1, true},
        {"1 x 1", 1, 1, {0, 0, 0}, -1, 1, 1, false},
    };
    for (int mode = 0; mode < 2; ++mode) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " mode " << mode);
            PreviewDialogDriver driver(c.width, c.height);
            CRandomShapeDlg dlg;
            setAsTheCommandDoes(dlg, mode, c.width, c.height);
            driver.open(dlg);
            EXPECT_EQ(stateOf(driver, IDC_SLIDER1), c.range);
            EXPECT_EQ(valueText(dlg), QString::number(c.range.pos));
            ASSERT_LT(paneWidth(dlg), 250);
            if (c.released >= 0)
                driver.releaseSlider(IDC_SLIDER1, c.released);
            const int p = c.released >= 0 ? c.released : c.range.pos;
            int columns = c.columns, rows = c.rows;
            if (columns < 0) {
                columns = paneWidth(dlg) * p / c.width;
                rows = columns * c.height / c.width;
            }
            expectPaneIsRoutine(driver, shapesRoutine(mode, columns, rows), c.effectShows);
            if (c.released >= 0)
                expectPaneIsRoutine(driver, shapesRoutine(mode, 0, 0));
            EXPECT_EQ(driver.pressOk(), 1);
            EXPECT_EQ(dlg.fineness, p);
        }
    }
}

TEST(RandomShapeDialog, AnotherModeKeepsTheTriangleCaptionAndShowsTheRegionUnprocessed)
{
    PreviewDialogDriver driver(400, 300);
    CRandomShapeDlg dlg;
    setAsTheCommandDoes(dlg, 2, 400, 300);
    driver.open(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ランダムな三角形"));
    const preview::Buffer region = driver.regionBuffer();
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), region);
    EXPECT_EQ(driver.pressCancel(), 2);
}
