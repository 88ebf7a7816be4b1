// The blind, button, random-shape, polygon-tile and circle-pattern commands in the real main
// window: each id sent through the router, its dialog answered by a script, the picture
// compared with the filter method called directly with the arguments the command owes it.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/BlindDlg.h"
#include "dialogs/effects/ButtonEffectDlg.h"
#include "dialogs/effects/CirclePatternDlg.h"
#include "dialogs/effects/PolygonTileDlg.h"
#include "dialogs/effects/RandomShapeDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using testing_support::answer;
using Answer = testing_support::DialogScript;
using Method = testing_support::PictureMethod;

// The cases pass each light to the filter method as a tenth of the value scripted here, so 255
// becomes 25.5 and -40 becomes -4.0; light2 defaults to 0 for the modes that use one light.
Answer blinds(int width, int light1, int light2 = 0)
{
    return answer<CBlindDlg>([=](CBlindDlg& d) {
        d.blindWidth = width;
        d.light1 = light1;
        d.light2 = light2;
    });
}
// Only the fineness is scripted; the command itself sets the picture size and the fineness range,
// and noteDialog records what it set.
Answer fineness(int f)
{
    return answer<CRandomShapeDlg>([=](CRandomShapeDlg& d) { d.fineness = f; });
}
// The scripted side goes to the tile method unchanged, as in TriangleMosaic(9) for side(9).
Answer side(int a)
{
    return answer<CPolygonTileDlg>([=](CPolygonTileDlg& d) { d.sideLength = a; });
}
// The circle pattern dialog opened (its background colour read from the profile), then the
// sliders as the script chooses them.
Answer circles(int interval, int radius, int brightness, int shade, int lightPosition)
{
    // Initialize runs before the sliders are written, so whatever it puts in these members at
    // opening is overwritten by the script's values.
    return answer<CCirclePatternDlg>([=](CCirclePatternDlg& d) {
        d.Initialize();
        d.interval = interval;
        d.radius = radius;
        d.brightness = brightness;
        d.shade = shade;
        d.lightPosition = lightPosition;
    });
}

// What the random-shape dialog held when it ran.
struct ShapeMembers {
    // The defaulted == lets EXPECT_EQ compare an optional<ShapeMembers> member by member, and
    // operator<< below lets a mismatch print.
    int pictureWidth = -1, pictureHeight = -1, finenessMin = -1, finenessMax = -1;
    bool operator==(const ShapeMembers&) const = default;
};

// Prints in the form "400 x 300, 12 .. 150", so a failing comparison shows the size and the
// fineness range.
std::ostream& operator<<(std::ostream& os, const ShapeMembers& m)
{
    return os << m.pictureWidth << " x " << m.pictureHeight << ", " << m.finenessMin << " .. " << m.finenessMax;
}

// Red 0x11, green 0x22, blue 0x33 as a colour reference.
constexpr int kBackground = 0x332211;

class ShapeCommandsTest : public testing_support::EditCommandFixture {
protected:
    // The mode reader lists four dialog types; the button dialog is not among them, and its case
    // in the table expects mode -1.
    ShapeCommandsTest()
        : EditCommandFixture("kuorin-shape-commands",
                             &testing_support::modeOf<CBlindDlg, CRandomShapeDlg, CPolygonTileDlg, CCirclePatternDlg>)
    {
    }

    void SetUp() override
    {
        EditCommandFixture::SetUp();
        // This runs after the base SetUp, so the colour is in place before any circle dialog's
        // Initialize reads it; the expected methods take it as 0x11, 0x22, 0x33.
        platform::Profile::writeInt(QStringLiteral("color"), QStringLiteral("CircleNew"), kBackground);
    }
    void noteDialog(QDialog& d) override
    {
        // Only a random-shape dialog fills shapeMembers, so every other case expects it to stay
        // empty.
        if (auto* r = dynamic_cast<CRandomShapeDlg*>(&d))
            shapeMembers = {r->pictureWidth, r->pictureHeight, r->finenessMin, r->finenessMax};
    }

    // Reset before each send, so a value here can only come from the dialog that send opened.
    std::optional<ShapeMembers> shapeMembers;
};

} // namespace

TEST_F(ShapeCommandsTest, EveryCommandRunsItsDialogAndMethodAsOneStep)
{
    // row is both the history row and the status text the command leaves; range is the progress
    // bar maximum it sets.
    struct Case {
        const char* name;
        int id;
        int width, height;
        const char* dialog;
        int mode;
        Answer answer;
        Method method;
        const char* row;
        int range;
        std::optional<ShapeMembers> members = {};
    };
    // For random shapes the expected range is columns × rows plus the picture height: 100 × 75 +
    // 300 = 7800. On 1000 × 100 at 4, the rows are 4 × 100 / 1000 = 0, raised to 1, giving 4 +
    // 100. Fineness 0 becomes one column. The members' range is m / 25 .. m / 2 of the smaller
    // side, 12 .. 150 for 300 and 0 .. 10 for 20. The other cases expect twice the picture height,
    // 60 and 80.
    const Case cases[] = {
        // blinds: the lights in tenths
        {"vertical blinds at 255", res::ID_FILTER_BLIND_VERTICAL, 40, 30, "CBlindDlg", 1, blinds(12, 255),
         [](CQvImage& p) { p.BlindVertical(12, 25.5); }, "ブラインド（縦方向）", 60},
        {"horizontal blinds at -255", res::ID_FILTER_BLIND_HORIZONTAL, 40, 30, "CBlindDlg", 0, blinds(12, -255),
         [](CQvImage& p) { p.BlindHorizontal(12, -25.5); }, "ブラインド（横方向）", 60},
        {"left diagonal blinds", res::ID_FILTER_BLIND_LEFT_DIAGONAL, 40, 30, "CBlindDlg", 2, blinds(10, 77),
         [](CQvImage& p) { p.BlindLeftDiagonal(10, 7.7); }, "ブラインド（左斜め)", 60},
        {"right diagonal blinds", res::ID_FILTER_BLIND_RIGHT_DIAGONAL, 40, 30, "CBlindDlg", 3, blinds(15, -40),
         [](CQvImage& p) { p.BlindRightDiagonal(15, -4.0); }, "ブラインド（右斜め)", 60},
        {"crossed blinds", res::ID_FILTER_BLIND_CROSS, 40, 30, "CBlindDlg", 4, blinds(11, 255, -255),
         [](CQvImage& p) { p.BlindCross(11, 25.5, -25.5); }, "ブラインド（縦横）", 60},
        {"both diagonals", res::ID_FILTER_BLIND_DOUBLE_DIAGONAL, 40, 30, "CBlindDlg", 5, blinds(13, 30, 90),
         [](CQvImage& p) { p.BlindDiagonalCross(13, 3.0, 9.0); }, "ブラインド（両斜め）", 60},
        // button
        {"button", res::ID_FILTER_BUTTON, 40, 30, "CButtonEffectDlg", -1,
         answer<CButtonEffectDlg>([](CButtonEffectDlg& d) {
             // Unlike the blind lights, these three values reach ButtonEffect unscaled.
             d.buttonHeight = 6;
             d.lightLeftRight = -90;
             d.lightTopBottom = 140;
         }),
         [](CQvImage& p) { p.ButtonEffect(6, -90, 140); }, "ボタン", 60},
        // random shapes: f columns, f × height / width rows, each at least 1
        {"triangles on 400 x 300 at 100", res::ID_FILTER_RANDOM_TRIANGLES, 400, 300, "CRandomShapeDlg", 0,
         fineness(100), [](CQvImage& p) { p.RandomTriangleMosaic(100, 75); }, "ランダムな三角形", 7800,
         ShapeMembers{400, 300, 12, 150}},
        {"quadrilaterals on 400 x 300 at 100", res::ID_FILTER_RANDOM_QUADRILATERALS, 400, 300, "CRandomShapeDlg", 1,
         fineness(100), [](CQvImage& p) { p.RandomQuadMosaic(100, 75); }, "ランダムな四角形", 7800,
         ShapeMembers{400, 300, 12, 150}},
        {"quadrilaterals on 300 x 400 at 100", res::ID_FILTER_RANDOM_QUADRILATERALS, 300, 400, "CRandomShapeDlg", 1,
         fineness(100), [](CQvImage& p) { p.RandomQuadMosaic(100, 133); }, "ランダムな四角形", 13300 + 400,
         ShapeMembers{300, 400, 12, 150}},
        {"triangles on 20 x 20 at 0", res::ID_FILTER_RANDOM_TRIANGLES, 20, 20, "CRandomShapeDlg", 0, fineness(0),
         [](CQvImage& p) { p.RandomTriangleMosaic(1, 1); }, "ランダムな三角形", 1 + 20, ShapeMembers{20, 20, 0, 10}},
        {"quadrilaterals on 1000 x 100 at 4", res::ID_FILTER_RANDOM_QUADRILATERALS, 1000, 100, "CRandomShapeDlg", 1,
         fineness(4), [](CQvImage& p) { p.RandomQuadMosaic(4, 1); }, "ランダムな四角形", 4 + 100,
         ShapeMembers{1000, 100, 4, 50}},
        // regular shapes
        {"triangles of side 9", res::ID_FILTER_TRIANGLE_TILES, 40, 30, "CPolygonTileDlg", 0, side(9),
         [](CQvImage& p) { p.TriangleMosaic(9); }, "正三角形", 60},
        {"rhombi of side 7", res::ID_FILTER_DIAMOND_TILES, 40, 30, "CPolygonTileDlg", 1, side(7),
         [](CQvImage& p) { p.RhombusMosaic(7); }, "ひし形", 60},
        {"hexagons of side 6", res::ID_FILTER_HEXAGON_TILES, 40, 30, "CPolygonTileDlg", 2, side(6),
         [](CQvImage& p) { p.HexagonMosaic(6); }, "正六角形", 60},
        // circle patterns: radius over interval, the shade before the brightness, the
        // background as red, green, blue
        {"discs of interval 20 and radius 16", res::ID_FILTER_DISC, 48, 40, "CCirclePatternDlg", 0,
         circles(20, 16, 60, 7, 2), [](CQvImage& p) { p.DiscPattern(20, 0.8, 0x11, 0x22, 0x33); }, "円板", 80},
        {"spheres", res::ID_FILTER_SPHERE, 48, 40, "CCirclePatternDlg", 1, circles(20, 16, 60, 7, 3),
         [](CQvImage& p) { p.SpherePattern(20, 7, 60, 0.8, 0x11, 0x22, 0x33, 3); }, "球", 80},
        {"raised rounds", res::ID_FILTER_RAISED_DISC, 48, 40, "CCirclePatternDlg", 3, circles(25, 10, 40, 9, 1),
         [](CQvImage& p) { p.RaisedRound(25, 9, 40, 0.4); }, "丸く盛上げる", 80},
        {"patterned spheres", res::ID_FILTER_SPHERE_PATTERNED, 48, 40, "CCirclePatternDlg", 2,
         circles(20, 16, 60, 7, 5), [](CQvImage& p) { p.PatternedSphere(20, 7, 60, 0.8, 0x11, 0x22, 0x33, 5); },
         "柄入りの球", 80},
        {"patterned discs", res::ID_FILTER_DISC_PATTERNED, 48, 40, "CCirclePatternDlg", 4,
         circles(20, 16, 60, 7, 0), [](CQvImage& p) { p.PatternedDisc(20, 0.8, 0x11, 0x22, 0x33); }, "柄入りの円板",
         80},
        {"honeycomb of radius 20 and interval 50", res::ID_FILTER_HONEYCOMB, 48, 40, "CCirclePatternDlg", 5,
         circles(50, 20, 60, 7, 4), [](CQvImage& p) { p.SpherePattern(20, 7, 60, 1.1, 0x11, 0x22, 0x33, 0); },
         "蜂の巣", 80},
        {"patterned honeycomb", res::ID_FILTER_HONEYCOMB_PATTERNED, 48, 40, "CCirclePatternDlg", 6,
         circles(50, 20, 60, 7, 4), [](CQvImage& p) { p.PatternedSphere(20, 7, 60, 1.1, 0x11, 0x22, 0x33, 0); },
         "柄入りの蜂の巣", 80},
    };
    // Set before each send; any other maximum afterwards proves the command set the range, and a
    // leftover 12345 would show it did not.
    constexpr int kUntouchedRange = 12345;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPicture(c.width, c.height);
        const QByteArray before = pixels();
        // The wanted pixels come from the method run directly on the freshly opened picture,
        // before the command touches it.
        const QByteArray want = expected(c.method);
        scriptNext(c.answer);
        shapeMembers.reset();
        frame->SetProgressRange(0, kUntouchedRange);
        // The newest history index before the send; a single command must add exactly one step.
        const int newest = doc->historyNewest;

        // send returns false when the command is not routed or is disabled, which would make every
        // later check meaningless.
        ASSERT_TRUE(send(c.id));

        expectOneDialog(c.dialog, c.mode);
        EXPECT_EQ(shapeMembers, c.members);
        EXPECT_EQ(pixels(), want);
        // Without this check, a method that left the picture unchanged would pass the equality
        // above trivially.
        EXPECT_NE(pixels(), before);
        EXPECT_EQ(doc->historyNewest, newest + 1);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.row));
        EXPECT_EQ(frame->statusText()->text(), QString::fromUtf8(c.row));
        EXPECT_EQ(frame->progressBar()->maximum(), c.range);
        EXPECT_EQ(picture().basePixels, nullptr);
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        expectWindowFree();
    }
}

TEST_F(ShapeCommandsTest, CancelAndAMissingPictureChangeNothing)
{
    // The button case has an empty answer because a cancelled dialog needs no values.
    const struct {
        int id;
        Answer answer;
    } cases[] = {
        {res::ID_FILTER_BLIND_CROSS, blinds(20, 100, 100)},
        {res::ID_FILTER_BUTTON, {}},
        {res::ID_FILTER_RANDOM_TRIANGLES, fineness(20)},
        {res::ID_FILTER_HEXAGON_TILES, side(10)},
        {res::ID_FILTER_HONEYCOMB, circles(30, 20, 50, 5, 0)},
    };
    // The row is found in the command table so that its handler can be called directly, past the
    // router's enable check.
    const auto& table = edit::EditCommandTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto row = std::find_if(table.begin(), table.end(), [&](const edit::EditCommand& r) { return r.id == c.id; });
        ASSERT_NE(row, table.end());

        // No picture: disabled, and the handler itself returns before any dialog.
        delete doc->viewImage;
        // Nulled after the delete so that the handler and the router both see no picture.
        doc->viewImage = nullptr;
        dialogRuns = 0;
        // With no picture the router refuses the command, and the direct call below must also
        // return before running any dialog.
        EXPECT_FALSE(send(c.id));
        edit::RunEditCommand(*doc, *row);
        EXPECT_EQ(dialogRuns, 0);
        // -1 here means no history step exists at all.
        EXPECT_EQ(doc->historyNewest, -1);

        // Cancel.
        openPicture(40, 30);
        const QByteArray before = pixels();
        script = c.answer;
        // A false answerOk makes the script cancel the dialog; it is restored right after the
        // send.
        answerOk = false;
        // This marker must survive the cancel, showing the command wrote no status.
        frame->statusText()->setText(QStringLiteral("前"));
        send(c.id);
        answerOk = true;
        // One run proves the dialog did open before the cancel, so the unchanged pixels come from
        // the cancel and not from an early return.
        EXPECT_EQ(dialogRuns, 1);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(doc->historyNewest, -1);
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(frame->statusText()->text(), QStringLiteral("前"));
        expectWindowFree();
    }
}

// These dialogs run their own modal loop with real controls instead of a script, so the caption,
// slider and button are all exercised.
TEST_F(ShapeCommandsTest, BothPreviewDialogsAnsweredThroughTheirControls)
{
    // Clearing the runner leaves the dialogs' modal runs in place; withModal's callback then
    // drives the open dialog.
    edit::setDialogRunner({});   // the dialogs' own modal runs
    struct Case {
        const char* name;
        int id;
        int width, height;
        int position;
        Method method;
        const char* row;
    };
    const Case cases[] = {
        {"rhombi of side 12", res::ID_FILTER_DIAMOND_TILES, 60, 45, 12, [](CQvImage& p) { p.RhombusMosaic(12); },
         "ひし形"},
        // 60 × 45 gives the range 1 .. 22; 9 columns and 9 × 45 / 60 = 6 rows.
        {"random triangles at 9", res::ID_FILTER_RANDOM_TRIANGLES, 60, 45, 9,
         [](CQvImage& p) { p.RandomTriangleMosaic(9, 6); }, "ランダムな三角形"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPicture(c.width, c.height);
        const QByteArray want = expected(c.method);
        QString seenCaption;
        bool shown = false;
        withModal([&] { send(c.id); },
                  [&](QDialog& d) {
                      auto* dlg = qobject_cast<dialogs::PreviewDialog*>(&d);
                      // Only the first preview dialog is acted on; any later or unrelated modal is
                      // left alone.
                      if (!dlg || shown)
                          return;
                      shown = true;
                      seenCaption = dlg->windowTitle();
                      // The slider position becomes the side or the fineness; for random
                      // triangles, 9 then maps to 9 × 45 / 60 = 6 rows in the method.
                      dlg->item<QSlider>(res::IDC_SLIDER1)->setValue(c.position);
                      // Item 1 is clicked after the slider is set, and the pixel check below then
                      // shows the dialog closed with that position applied.
                      dlg->item<QAbstractButton>(1)->click();
                  });
        EXPECT_TRUE(shown);
        EXPECT_EQ(seenCaption, QString::fromUtf8(c.row));
        EXPECT_EQ(pixels(), want);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.row));
        expectWindowFree();
    }
}
