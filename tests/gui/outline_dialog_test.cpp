// The outline dialog driven through its controls: the opening state, what OK and Cancel
// return, the direction group under the keyboard, the strength bounded by the
// sensitivity, and the live preview of the region against the command's own result.
#include "edge/Outline.h"
#include "edge/OutlineDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using testing_support::PreviewDialogDriver;

namespace {

// These are the control ids of the sensitivity and strength sliders; the other bare numbers are
// control ids used as they stand.
constexpr int kSensitivity = 1066;
constexpr int kStrength = 1067;

QString editText(const COutlineDlg& d, int id) { return d.item<QLineEdit>(id)->text(); }

// The outline command's result on a copy of the picture.
std::unique_ptr<CQvImage> outlined(const CQvImage& picture, int direction, int s, int t)
{
    // The copy has the same size as the picture, so BufferSize matches when the pixels are copied.
    // The copy is committed to its base layer before the outline is drawn on it.
    auto copy = std::make_unique<CQvImage>(picture.width, picture.height, 0, 0, 0);
    copy->EnsurePixels();
    std::memcpy(copy->pixels, picture.pixels, picture.BufferSize());
    copy->CommitToBase();
    edge::DrawOutline(*copy, direction, s, t);
    return copy;
}

const uint8_t* pictureAt(const CQvImage& p, int x, int bufferRow)
{
    // Rows are stepped by the stride and pixels by 3 bytes. The row is a buffer row, and buffer
    // rows run bottom-up, so callers turn a pane row y into height - 1 - y: in an 80-row picture,
    // pane row 0 is buffer row 79.
    return p.pixels + size_t(bufferRow) * p.Stride() + size_t(x) * 3;
}

} // namespace

TEST(OutlineDialog, OpensOnTheUpperLeftWithSensitivity3AndStrength2)
{
    PreviewDialogDriver drive(300, 200);
    COutlineDlg d;
    drive.open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("輪郭を描く"));
    EXPECT_TRUE(d.item<QAbstractButton>(1059)->isChecked());
    // The centre button of the direction group is hidden.
    EXPECT_TRUE(d.item<QAbstractButton>(1187)->isHidden());
    EXPECT_EQ(editText(d, 1055), QStringLiteral("3"));
    EXPECT_EQ(editText(d, 1057), QStringLiteral("2"));
    EXPECT_EQ(drive.slider(kSensitivity)->minimum(), 1);
    EXPECT_EQ(drive.slider(kSensitivity)->maximum(), 5);
    EXPECT_EQ(drive.slider(kStrength)->minimum(), 1);
    // The strength slider's top equals the starting sensitivity of 3.
    EXPECT_EQ(drive.slider(kStrength)->maximum(), 3);
    EXPECT_EQ(d.cropX, 0);
    EXPECT_EQ(d.cropY, 0);
    // The direction stays -1 until OK reads the controls.
    EXPECT_EQ(d.direction, -1);
}

TEST(OutlineDialog, OkReturnsTheControlsAndCancelTheConstructionValues)
{
    struct Case {
        const char* what;
        int radio;        // clicked before closing; 0 for none
        bool ok;
        int direction, sensitivity, strength;
    };
    // OK without a click returns direction 0 even though the upper-left button is checked. Cancel
    // returns -1, 0 and 0 even after a click. The other buttons map as follows: 1188 to 5, 1193 to
    // 6, 1194 to 7 and 1195 to 8.
    const Case cases[] = {
        {"OK untouched", 0, true, 0, 3, 2},
        {"Cancel", 1194, false, -1, 0, 0},
        {"右", 1188, true, 5, 3, 2},
        {"左下", 1193, true, 6, 3, 2},
        {"下", 1194, true, 7, 3, 2},
        {"右下", 1195, true, 8, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewDialogDriver drive;
        COutlineDlg d;
        drive.open(d);
        if (c.radio)
            drive.click(c.radio);
        // pressOk returns 1 and pressCancel returns 2.
        EXPECT_EQ(c.ok ? drive.pressOk() : drive.pressCancel(), c.ok ? 1 : 2);
        EXPECT_EQ(d.direction, c.direction);
        EXPECT_EQ(d.sensitivity, c.sensitivity);
        EXPECT_EQ(d.strength, c.strength);
    }
}

TEST(OutlineDialog, ArrowKeysMoveTheCheckPastTheHiddenCentreAndRepaint)
{
    PreviewDialogDriver drive;
    COutlineDlg d;
    drive.open(d);
    // The dialog is made active so that setting focus takes hold and the key press reaches the
    // checked button.
    QApplication::setActiveWindow(&d);
    struct Step {
        int from, key, to;
    };
    const Step steps[] = {
        {1062, Qt::Key_Right, 1188},   // 左 → 右, over the hidden 中央
        {1188, Qt::Key_Up, 1061},      // 右 → 右上
        {1061, Qt::Key_Left, 1060},    // 右上 → 上
        {1060, Qt::Key_Down, 1194},    // 上 → 下, over the hidden 中央
    };
    // Clicking 左 first gives the first step a checked starting button.
    drive.click(1062);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.to);
        auto* from = d.item<QAbstractButton>(s.from);
        ASSERT_TRUE(from->isChecked());
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        QKeyEvent press(QEvent::KeyPress, s.key, Qt::NoModifier);
        QApplication::sendEvent(from, &press);
        EXPECT_TRUE(d.item<QAbstractButton>(s.to)->isChecked());
        // The hidden centre never takes the check, even when a move crosses it.
        EXPECT_FALSE(d.item<QAbstractButton>(1187)->isChecked());
        EXPECT_TRUE(d.RepaintPending());
        // The pending repaint is run before the next step, so each step's RepaintPending check
        // sees a repaint that only its own key press asked for.
        drive.runRepaints();
    }
}

TEST(OutlineDialog, TheStrengthNeverStandsAboveTheSensitivity)
{
    {
        SCOPED_TRACE("sensitivity released at 1");
        PreviewDialogDriver drive;
        COutlineDlg d;
        drive.open(d);
        // Dropping the sensitivity to 1 shrinks the strength range to 1..1, which pulls the value
        // down from 2 to 1 and rewrites the edit box.
        drive.releaseSlider(kSensitivity, 1);
        EXPECT_EQ(drive.slider(kStrength)->maximum(), 1);
        EXPECT_EQ(drive.slider(kStrength)->value(), 1);
        EXPECT_EQ(editText(d, 1057), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("sensitivity released at 5");
        PreviewDialogDriver drive;
        COutlineDlg d;
        drive.open(d);
        // Raising the sensitivity only widens the strength range; the value of 2 stays where it
        // was.
        drive.releaseSlider(kSensitivity, 5);
        EXPECT_EQ(drive.slider(kStrength)->maximum(), 5);
        EXPECT_EQ(drive.slider(kStrength)->value(), 2);
    }
    {
        SCOPED_TRACE("two left-arrow presses on the sensitivity");
        PreviewDialogDriver drive;
        COutlineDlg d;
        drive.open(d);
        // Two presses take the sensitivity from 3 down to 1, and OK then returns 1 for both
        // values.
        drive.pressKey(kSensitivity, Qt::Key_Left, 2);
        EXPECT_EQ(editText(d, 1055), QStringLiteral("1"));
        EXPECT_EQ(drive.slider(kStrength)->minimum(), 1);
        EXPECT_EQ(drive.slider(kStrength)->maximum(), 1);
        EXPECT_EQ(drive.slider(kStrength)->value(), 1);
        ASSERT_EQ(drive.pressOk(), 1);
        EXPECT_EQ(d.sensitivity, 1);
        EXPECT_EQ(d.strength, 1);
    }
}

TEST(OutlineDialog, ThePreviewShowsTheCommandsResultInsideAWhiteBand)
{
    PreviewDialogDriver drive(800, 600);
    COutlineDlg d;
    drive.open(d);
    // Move the region into the middle of the picture.
    const QRect nav = d.NavigatorRect();
    // Pressing and releasing at the navigator's centre moves the region into the middle. The
    // checks below make sure it touches no picture edge, so the white band is not caused by the
    // picture's border.
    drive.pressAt(nav.center());
    drive.releaseAt(nav.center());
    const core::Rect r = drive.region();
    ASSERT_GT(r.left, 0);
    ASSERT_LT(r.right, 800);
    ASSERT_GT(r.top, 0);
    ASSERT_LT(r.bottom, 600);

    const int s = 3;
    const auto expected = outlined(*drive.picture(), 0, s, 2);
    const preview::Buffer pane = drive.paneBuffer(1063, r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const uint8_t* got = pane.pixel(x, y);
            // A band as wide as the sensitivity (3) along every pane edge must be white. In a
            // 100-wide region, columns 0–2 and 97–99 are white.
            const bool band = x < s || y < s || x >= r.width() - s || y >= r.height() - s;
            // Pane column x is picture column r.left + x, and pane row y is buffer row r.bottom -
            // 1 - y, because buffer rows run bottom-up.
            const uint8_t* want = pictureAt(*expected, r.left + x, r.bottom - 1 - y);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(got[c], band ? 255 : want[c]) << x << ", " << y << " channel " << c;
        }
}

TEST(OutlineDialog, ADragShowsTheRegionUnfilteredUntilTheRelease)
{
    PreviewDialogDriver drive(400, 300);
    COutlineDlg d;
    drive.open(d);
    const QRect nav = d.NavigatorRect();
    drive.pressAt(nav.center());
    drive.dragAt(nav.center() + QPoint(5, 5));
    ASSERT_TRUE(d.IsDragging());
    const core::Rect r = drive.region();
    // While the mouse is held, the pane shows the region's raw pixels.
    EXPECT_EQ(drive.paneBuffer(1063, r.width(), r.height()).bytes, drive.regionBuffer().bytes);

    drive.releaseAt(nav.center() + QPoint(5, 5));
    EXPECT_FALSE(d.IsDragging());
    // After the release the pane is filtered again, so it differs from the raw region, and its
    // corner lies in the white band.
    EXPECT_NE(drive.paneBuffer(1063, r.width(), r.height()).bytes, drive.regionBuffer().bytes);
    EXPECT_EQ(drive.paneImage(1063).pixel(0, 0), qRgb(255, 255, 255));
}

TEST(OutlineDialog, ASmallPictureIsFramedAndFilteredWhole)
{
    // Panes of fixed sizes, so the figures do not depend on the dialog font.
    PreviewDialogDriver drive(100, 80);
    COutlineDlg d;
    // The panes are sized before the driver opens the dialog, so the first paint already uses the
    // fixed sizes.
    d.Initialize();
    d.show();
    d.pane(1064)->resize(200, 150);
    d.pane(1063)->resize(180, 160);
    d.RequestRepaint();
    drive.open(d);

    const QImage nav = drive.paneImage(1064);
    const QRgb red = qRgb(255, 0, 0);
    // The red frame runs down columns 1 and 187 and along rows 0 and 149; column 0 lies outside
    // it.
    for (int y = 0; y <= 149; ++y) {
        EXPECT_EQ(nav.pixel(1, y), red) << y;
        EXPECT_EQ(nav.pixel(187, y), red) << y;
    }
    for (int x = 1; x <= 187; ++x) {
        EXPECT_EQ(nav.pixel(x, 0), red) << x;
        EXPECT_EQ(nav.pixel(x, 149), red) << x;
    }
    EXPECT_NE(nav.pixel(0, 75), red);

    const core::Rect r = drive.region();
    // A 100×80 picture fits inside the 180×160 pane, so the region is the whole picture.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.width(), 100);
    EXPECT_EQ(r.height(), 80);
    const auto expected = outlined(*drive.picture(), 0, 3, 2);
    const preview::Buffer pane = drive.paneBuffer(1063, 100, 80);
    // Only the inside is compared: columns 3 to 96 and rows 3 to 76 skip the 3-pixel band, and row
    // y reads buffer row 79 - y.
    for (int y = 3; y < 77; ++y)
        for (int x = 3; x < 97; ++x)
            ASSERT_EQ(0, std::memcmp(pane.pixel(x, y), pictureAt(*expected, x, 79 - y), 3)) << x << ", " << y;
}

TEST(OutlineDialog, SensitivityFiveOnAPictureTenRowsHighPaintsTheRegionWhite)
{
    PreviewDialogDriver drive(64, 10);
    COutlineDlg d;
    drive.open(d);
    // At sensitivity 5 the band covers rows 0–4 from the top and rows 5–9 from the bottom. That is
    // all 10 rows, so every byte of the pane is white.
    drive.releaseSlider(kSensitivity, 5);
    const core::Rect r = drive.region();
    ASSERT_EQ(r.height(), 10);
    const preview::Buffer pane = drive.paneBuffer(1063, r.width(), r.height());
    for (uint8_t b : pane.bytes)
        ASSERT_EQ(b, 255);
}
