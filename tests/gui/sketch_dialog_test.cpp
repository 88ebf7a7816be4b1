// The sketch dialog driven through its controls in each of its ten modes: caption,
// labels, ranges, start positions, hidden controls, what OK and Cancel return, the
// strength bounded by the sensitivity, and the live preview around a drag.
#include "edge/SketchDlg.h"
#include "edge/SketchModes.h"
#include "edge/SketchPreview.h"
#include "image/QvImage.h"
#include "resources/Ids.h"
#include "support/PreviewDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::PreviewDialogDriver;

namespace {

// Ids of the sensitivity and strength sliders; their values show in the edits 1055 and 1056, as
// the keyboard case below reads back.
constexpr int kSensitivity = 1066;
constexpr int kStrength = 1067;

QString editText(const CSketchDlg& d, int id) { return d.item<QLineEdit>(id)->text(); }
QString labelText(const CSketchDlg& d, int id) { return d.item<QLabel>(id)->text(); }

// A low above its high marks a row the mode hides: kHidden is 1 over 0, so the loop skips the
// range checks and the expected parameters take 0 for that row.
struct SliderSetup {
    int low, high, start;   // low > high: hidden
};
constexpr SliderSetup kHidden{1, 0, 0};

// Records each preview run and whether the wait cursor showed during it.
class RecordingSketchDlg : public CSketchDlg {
public:
    // One entry per RunPreview call: true when the application's override cursor was the wait
    // cursor at that moment.
    std::vector<bool> runs;   // one entry per run: the wait cursor was up

protected:
    // Records before delegating, so the entry reflects the cursor set around the run; the base
    // class then computes the preview unchanged.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override
    {
        const QCursor* cursor = QApplication::overrideCursor();
        runs.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        CSketchDlg::RunPreview(source, target, w, h, progress);
    }
};

} // namespace

TEST(SketchDialog, EachModeSetsUpItsControlsAndOkReturnsThem)
{
    struct Case {
        int mode;
        const char* caption;
        const char* vaguenessLabel;
        const char* brightnessLabel;
        SliderSetup vagueness, brightness, crispness;
        const char* brightnessEdit;
    };
    // Modes 0 to 2 show all three rows, mode 3 hides them all, modes 4 to 9 hide only the
    // crispness row; for example mode 4's vagueness slider runs 1 to 5 and starts at 5.
    const Case cases[] = {
        {0, "カラーインク", "曖昧さ", "明るさ", {0, 5, 2}, {10, 70, 30}, {0, 100, 50}, "20"},
        {1, "水墨画", "曖昧さ", "明るさ", {0, 5, 2}, {10, 70, 30}, {0, 100, 50}, "20"},
        {2, "黒インク", "曖昧さ", "明るさ", {0, 5, 2}, {10, 70, 30}, {1, 254, 128}, "20"},
        {3, "トレース", "曖昧さ", "明るさ", kHidden, kHidden, kHidden, nullptr},
        {4, "色鉛筆", "筆圧", "濃度", {1, 5, 5}, {0, 254, 200}, kHidden, "200"},
        {5, "鉛筆", "筆圧", "濃度", {1, 5, 5}, {0, 254, 200}, kHidden, "200"},
        {6, "ペン", "筆圧", "濃度", {1, 5, 5}, {0, 254, 250}, kHidden, "250"},
        {7, "パステル画", "粗さ", "濃度", {1, 15, 5}, {0, 254, 200}, kHidden, "200"},
        {8, "木炭画", "粗さ", "濃度", {1, 15, 5}, {0, 254, 200}, kHidden, "200"},
        {9, "コンテ画", "粗さ", "濃度", {1, 15, 5}, {0, 254, 250}, kHidden, "250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        PreviewDialogDriver drive;
        CSketchDlg d;
        d.mode = c.mode;
        drive.open(d);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(labelText(d, 1208), QString::fromUtf8(c.vaguenessLabel));
        EXPECT_EQ(labelText(d, 1209), QString::fromUtf8(c.brightnessLabel));
        EXPECT_EQ(labelText(d, 1210), QStringLiteral("くっきり"));
        // Every mode opens with button 1059 checked, sensitivity 3 and strength 2 capped at 3,
        // which is why OK later yields direction 0, sensitivity 3, strength 2.
        EXPECT_TRUE(d.item<QAbstractButton>(1059)->isChecked());
        EXPECT_TRUE(d.item<QAbstractButton>(1187)->isHidden());
        EXPECT_EQ(editText(d, 1055), QStringLiteral("3"));
        EXPECT_EQ(editText(d, 1056), QStringLiteral("2"));
        EXPECT_EQ(drive.slider(kSensitivity)->minimum(), 1);
        EXPECT_EQ(drive.slider(kSensitivity)->maximum(), 5);
        EXPECT_EQ(drive.slider(kStrength)->maximum(), 3);

        struct Row {
            SliderSetup setup;
            int slider, edit, label;
        };
        for (const Row& r : {Row{c.vagueness, 1068, 1057, 1208}, Row{c.brightness, 1069, 1102, 1209},
                             Row{c.crispness, 1070, 1103, 1210}}) {
            SCOPED_TRACE(r.slider);
            const bool hidden = r.setup.low > r.setup.high;
            EXPECT_EQ(drive.slider(r.slider)->isHidden(), hidden);
            EXPECT_EQ(d.item<QLineEdit>(r.edit)->isHidden(), hidden);
            EXPECT_EQ(d.item<QLabel>(r.label)->isHidden(), hidden);
            if (hidden)
                continue;
            EXPECT_EQ(drive.slider(r.slider)->minimum(), r.setup.low);
            EXPECT_EQ(drive.slider(r.slider)->maximum(), r.setup.high);
            EXPECT_EQ(drive.slider(r.slider)->value(), r.setup.start);
            // The brightness edit is compared separately: in the ink modes it shows 20 while its
            // slider starts at 30, so it does not mirror the slider.
            if (r.slider != 1069) {
                EXPECT_EQ(editText(d, r.edit), QString::number(r.setup.start));
            }
        }
        if (c.brightnessEdit) {
            EXPECT_EQ(editText(d, 1102), QString::fromUtf8(c.brightnessEdit));
        }

        // The driver's press returns the dialog result: 1 for OK here, 2 for Cancel further down.
        ASSERT_EQ(drive.pressOk(), 1);
        // Hidden rows report 0 and shown rows their start value; mode 4 gives {4, 0, 3, 2, 5, 200,
        // 0}.
        const edge::SketchParams expected{c.mode,
                                          0,
                                          3,
                                          2,
                                          c.vagueness.low > c.vagueness.high ? 0 : c.vagueness.start,
                                          c.brightness.low > c.brightness.high ? 0 : c.brightness.start,
                                          c.crispness.low > c.crispness.high ? 0 : c.crispness.start};
        EXPECT_EQ(d.params(), expected);
        EXPECT_EQ(d.direction, 0);
        EXPECT_EQ(d.sensitivity, 3);
        EXPECT_EQ(d.strength, 2);
    }
}

TEST(SketchDialog, AModeOutsideTheTableKeepsTheTemplate)
{
    PreviewDialogDriver drive;
    CSketchDlg d;
    d.mode = 12;
    drive.open(d);
    // A mode with no table row applies nothing: the template caption and labels stay, and every
    // slider and edit stays shown at 0.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
    EXPECT_EQ(labelText(d, 1208), QStringLiteral("曖昧さ"));
    EXPECT_EQ(labelText(d, 1209), QStringLiteral("明るさ"));
    EXPECT_EQ(labelText(d, 1210), QStringLiteral("くっきり"));
    EXPECT_TRUE(d.item<QAbstractButton>(1059)->isChecked());
    for (int id : {1066, 1067, 1068, 1069, 1070}) {
        EXPECT_EQ(drive.slider(id)->value(), 0) << id;
        EXPECT_FALSE(drive.slider(id)->isHidden()) << id;
    }
    for (int id : {1055, 1056, 1057, 1102, 1103}) {
        EXPECT_FALSE(d.item<QLineEdit>(id)->isHidden()) << id;
        EXPECT_EQ(editText(d, id), QStringLiteral("0")) << id;
    }
    EXPECT_EQ(d.cropX, 0);
    EXPECT_EQ(d.cropY, 0);
}

TEST(SketchDialog, CancelLeavesTheConstructionValues)
{
    PreviewDialogDriver drive;
    CSketchDlg d;
    d.mode = 4;
    drive.open(d);
    // The click before Cancel changes a control, yet the parameters keep their construction
    // values: direction −1 and 0 everywhere else.
    drive.click(1194);
    ASSERT_EQ(drive.pressCancel(), 2);
    EXPECT_EQ(d.params(), (edge::SketchParams{4, -1, 0, 0, 0, 0, 0}));
}

TEST(SketchDialog, TheStrengthFollowsTheSensitivity)
{
    {
        SCOPED_TRACE("sensitivity released at 5");
        PreviewDialogDriver drive;
        CSketchDlg d;
        d.mode = 0;
        drive.open(d);
        // Releasing the sensitivity at 5 lifts the strength's maximum to 5 but leaves its value at
        // 2; only then can the strength be released at 5.
        drive.releaseSlider(kSensitivity, 5);
        EXPECT_EQ(drive.slider(kStrength)->maximum(), 5);
        EXPECT_EQ(drive.slider(kStrength)->value(), 2);
        drive.releaseSlider(kStrength, 5);
        ASSERT_EQ(drive.pressOk(), 1);
        EXPECT_EQ(d.sensitivity, 5);
        EXPECT_EQ(d.strength, 5);
    }
    {
        SCOPED_TRACE("sensitivity lowered from 3 to 1 with the keyboard");
        PreviewDialogDriver drive;
        CSketchDlg d;
        d.mode = 7;
        drive.open(d);
        // Two Left presses take the sensitivity from 3 to 1; the strength's maximum drops to 1 and
        // its value 2 is clamped to 1, which edit 1056 shows.
        drive.pressKey(kSensitivity, Qt::Key_Left, 2);
        EXPECT_EQ(editText(d, 1055), QStringLiteral("1"));
        EXPECT_EQ(drive.slider(kStrength)->maximum(), 1);
        EXPECT_EQ(editText(d, 1056), QStringLiteral("1"));
        ASSERT_EQ(drive.pressOk(), 1);
        EXPECT_EQ(d.sensitivity, 1);
        EXPECT_EQ(d.strength, 1);
    }
}

TEST(SketchDialog, ADragShowsTheRegionUnprocessedAndTheReleaseShowsTheEffect)
{
    PreviewDialogDriver drive(400, 300);
    RecordingSketchDlg d;
    d.mode = 3;
    drive.open(d);
    // Opening computes the preview once, with the wait cursor up.
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_TRUE(d.runs[0]) << "the wait cursor shows while the effect is computed";

    const QRect nav = d.NavigatorRect();
    // Pressing and moving inside the navigator starts a drag; while it lasts, pane 1063 shows the
    // region raw and no preview run takes place.
    drive.pressAt(nav.center());
    drive.dragAt(nav.center() + QPoint(5, 5));
    ASSERT_TRUE(d.IsDragging());
    const core::Rect r = drive.region();
    EXPECT_EQ(d.runs.size(), 1u) << "no effect while dragging";
    EXPECT_EQ(drive.paneBuffer(1063, r.width(), r.height()), drive.regionBuffer());

    // The release triggers the second run; its pane must equal SketchPreview of mode 3 with the
    // opening 0, 3, 2 on the raw region, and must differ from the raw region so the comparison
    // proves an effect.
    drive.releaseAt(nav.center() + QPoint(5, 5));
    EXPECT_FALSE(d.IsDragging());
    ASSERT_EQ(d.runs.size(), 2u);
    EXPECT_TRUE(d.runs[1]);
    const preview::Buffer unprocessed = drive.regionBuffer();
    preview::Buffer expected = unprocessed;
    preview::edge::SketchPreview(unprocessed, expected, {3, 0, 3, 2, 0, 0, 0}, r.width(), r.height());
    EXPECT_EQ(drive.paneBuffer(1063, r.width(), r.height()), expected);
    EXPECT_NE(expected, unprocessed);
}
