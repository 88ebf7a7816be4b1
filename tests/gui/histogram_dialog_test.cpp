// The histogram correction dialog: the histogram pane's bars and markers for counts chosen
// by the test, the channel radios, the pane kept during a drag, the stretch preview and the
// values returned on OK.
#include "dialogs/tone/HistogramDlg.h"
#include "dialogs/tone/HistogramPreview.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace res;
using testing_support::PreviewDialogDriver;

namespace {

struct Group {
    int count;
    uint8_t red, green, blue;
};

// Paints the picture's pixels group after group, from the first pixel of the bottom row;
// the rest stays black.
void paintPicture(CQvImage& pic, const std::vector<Group>& groups)
{
    int index = 0;
    for (int r = 0; r < pic.height; ++r)
        for (int x = 0; x < pic.width; ++x) {
            uint8_t* p = pic.pixels + size_t(r) * pic.Stride() + size_t(x) * 3;
            p[0] = p[1] = p[2] = 0;
        }
    for (const Group& g : groups)
        for (int i = 0; i < g.count; ++i, ++index) {
            uint8_t* p = pic.pixels + size_t(index / pic.width) * pic.Stride() + size_t(index % pic.width) * 3;
            p[0] = g.blue;
            p[1] = g.green;
            p[2] = g.red;
        }
}

// 200 pixels: counts 80 (red 40 + green 40) at value 50, 20 at 100 (blue), 10 at 128 (green),
// 20 at 255 (red and blue); the largest sum of the values 1 .. 254 is 80.
const std::vector<Group> kGroups = {{40, 50, 50, 0}, {20, 0, 0, 100}, {10, 255, 128, 255}};
constexpr float kScale = 80.0f;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

int offsetOf(const QImage& pane) { return (pane.width() - 255) / 2; }

// The rows a bar of count c covers: from the bottom inside row up to, not including, its top.
int barTop(const QImage& pane, int count)
{
    const int hp = pane.height();
    const float share = float(count) / kScale;
    return std::max(0, int((hp - 2) - double(share) * (hp - 2.0)));
}

// Checks the columns of values 1 .. 254 (but the markers') against counts[value].
void expectBars(const QImage& pane, const std::vector<int>& counts, const std::set<int>& markers,
                const char* what)
{
    const int o = offsetOf(pane);
    const int hp = pane.height();
    for (int i = 1; i <= 254; ++i) {
        const int x = o + i;
        if (markers.count(i) || x < 1 || x > pane.width() - 2)
            continue;
        const int top = barTop(pane, counts[size_t(i)]);
        for (int y = 1; y <= hp - 2; ++y) {
            const QRgb want = y > top ? kBlack : kWhite;
            if (pane.pixel(x, y) != want) {
                ADD_FAILURE() << what << ": value " << i << " row " << y << " (top " << top << ")";
                break;
            }
        }
    }
}

// Every grey pixel of the pane.
std::set<std::pair<int, int>> greyPixels(const QImage& pane)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < pane.height(); ++y)
        for (int x = 0; x < pane.width(); ++x)
            if (pane.pixel(x, y) == kGrey)
                out.insert({x, y});
    return out;
}

// Dotted markers at o + each position: every second row from the bottom inside row up to row 1.
std::set<std::pair<int, int>> markerPixels(const QImage& pane, std::initializer_list<int> positions)
{
    std::set<std::pair<int, int>> out;
    for (int p : positions) {
        const int x = offsetOf(pane) + p;
        if (x < 0 || x >= pane.width())
            continue;
        for (int y = pane.height() - 2; y > 0; y -= 2)
            out.insert({x, y});
    }
    return out;
}

std::vector<int> countsOf(std::initializer_list<std::pair<int, int>> valueCounts)
{
    std::vector<int> c(256, 0);
    for (const auto& [value, count] : valueCounts)
        c[size_t(value)] = count;
    return c;
}

} // namespace

TEST(HistogramDialog, BarsShareTheLargestSumAndFollowTheChannel)
{
    PreviewDialogDriver driver(20, 10);
    paintPicture(*driver.picture(), kGroups);
    CHistogramDlg dlg;
    driver.open(dlg);
    EXPECT_EQ(dlg.redCounts[50], 40u);
    EXPECT_EQ(dlg.greenCounts[128], 10u);
    EXPECT_EQ(dlg.blueCounts[0], 170u);
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT1)->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.item<QLineEdit>(IDC_VALUE_EDIT2)->text(), QStringLiteral("255"));
    for (int id : {IDC_SLIDER1, IDC_SLIDER2}) {
        EXPECT_EQ(dlg.item<QSlider>(id)->minimum(), 0);
        EXPECT_EQ(dlg.item<QSlider>(id)->maximum(), 255);
    }

    struct Case {
        const char* what;
        int radio;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"RGB", IDC_HG_RGB, countsOf({{50, 80}, {100, 20}, {128, 10}})},
        {"G", IDC_HG_GREEN, countsOf({{50, 40}, {128, 10}})},
        {"R", IDC_HG_RED, countsOf({{50, 40}})},
        {"B", IDC_HG_BLUE, countsOf({{100, 20}})},
    };
    for (const Case& c : cases) {
        driver.click(c.radio);
        const QImage pane = driver.paneImage(IDC_HG_HISTOGRAM);
        ASSERT_FALSE(pane.isNull());
        expectBars(pane, c.counts, {0, 255}, c.what);
        // The frame stays; the markers stand at both ends.
        EXPECT_EQ(pane.pixel(0, 0), kBlack) << c.what;
        EXPECT_EQ(pane.pixel(pane.width() - 1, pane.height() - 1), kBlack) << c.what;
        EXPECT_EQ(greyPixels(pane), markerPixels(pane, {0, 255})) << c.what;
    }
    // A count above the scale (value 0 holds 150 and more per channel) reaches row 1; the
    // marker over it leaves every second row.
    const QImage pane = driver.paneImage(IDC_HG_HISTOGRAM);
    const int o = offsetOf(pane);
    const int unmarkedTopRow = (pane.height() - 3) % 2 == 0 ? 2 : 1;
    if (o >= 1) {
        EXPECT_EQ(pane.pixel(o, unmarkedTopRow), kBlack);
    }
}

TEST(HistogramDialog, MarkersFollowTheSlidersButNotDuringADrag)
{
    PreviewDialogDriver driver(300, 200);
    CHistogramDlg dlg;
    driver.open(dlg);
    driver.releaseSlider(IDC_SLIDER1, 30);
    driver.releaseSlider(IDC_SLIDER2, 200);
    const QImage before = driver.paneImage(IDC_HG_HISTOGRAM);
    EXPECT_EQ(greyPixels(before), markerPixels(before, {30, 200}));

    // The keyboard moves the marker at once; the repaints of a drag leave the pane.
    driver.pressKey(IDC_SLIDER1, Qt::Key_Right, 5);
    const QImage keyed = driver.paneImage(IDC_HG_HISTOGRAM);
    EXPECT_EQ(greyPixels(keyed), markerPixels(keyed, {35, 200}));
    const QRect nav = dlg.NavigatorRect();
    driver.press(IDC_NAVIGATOR_PANE, QPoint(2, nav.height() - 2));
    driver.drag(IDC_NAVIGATOR_PANE, QPoint(nav.width() / 2, nav.height() / 2));
    EXPECT_EQ(driver.paneImage(IDC_HG_HISTOGRAM), keyed);
    driver.release(IDC_NAVIGATOR_PANE, QPoint(nav.width() / 2, nav.height() / 2));
    const QImage after = driver.paneImage(IDC_HG_HISTOGRAM);
    EXPECT_EQ(greyPixels(after), markerPixels(after, {35, 200}));
}

TEST(HistogramDialog, PictureWithoutMiddleValuesGivesAWhitePaneWithMarkers)
{
    PreviewDialogDriver driver(20, 10);
    paintPicture(*driver.picture(), {{120, 255, 0, 255}, {80, 0, 255, 0}});
    CHistogramDlg dlg;
    driver.open(dlg);
    driver.releaseSlider(IDC_SLIDER1, 64);
    const QImage pane = driver.paneImage(IDC_HG_HISTOGRAM);
    const std::set<std::pair<int, int>> markers = markerPixels(pane, {64, 255});
    EXPECT_EQ(greyPixels(pane), markers);
    for (int y = 1; y < pane.height() - 1; ++y)
        for (int x = 1; x < pane.width() - 1; ++x)
            if (!markers.count({x, y})) {
                ASSERT_EQ(pane.pixel(x, y), kWhite) << x << "," << y;
            }
}

TEST(HistogramDialog, PreviewStretchesTheChosenChannelAndOkReturnsTheLevels)
{
    PreviewDialogDriver driver(400, 300);
    CHistogramDlg dlg;
    driver.open(dlg);
    auto expectPreview = [&](int lo, int hi, int channel, const char* what) {
        const preview::Buffer region = driver.regionBuffer();
        preview::Buffer want = region;
        preview::histogram::Stretch(region, want, lo, hi, channel, region.width, region.height);
        EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, region.width, region.height), want) << what;
    };
    // At the start the region is shown unchanged.
    EXPECT_EQ(driver.paneBuffer(IDC_PREVIEW_PANE, driver.region().width(), driver.region().height()),
              driver.regionBuffer());
    driver.releaseSlider(IDC_SLIDER1, 20);
    expectPreview(20, 255, preview::histogram::AllChannels, "minimum 20");
    driver.releaseSlider(IDC_SLIDER2, 230);
    driver.click(IDC_HG_BLUE);
    expectPreview(20, 230, preview::histogram::BlueOnly, "blue 20 .. 230");
    driver.releaseSlider(IDC_SLIDER1, 240);
    expectPreview(240, 230, preview::histogram::BlueOnly, "inverted");
    EXPECT_EQ(driver.pressOk(), 1);
    EXPECT_EQ(dlg.minLevel, 240);
    EXPECT_EQ(dlg.maxLevel, 230);
    EXPECT_EQ(dlg.channel, 3);
}
