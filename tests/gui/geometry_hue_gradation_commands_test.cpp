// The geometric, hue and gradation commands in the real main window: sent through the
// router, their dialogs opened at their start values and answered by a script, each
// recorded as one history step whose picture is the filter method's on a copy with the
// arguments worked out by hand; then the size changes end to end.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/HueGradationDlg.h"
#include "dialogs/tone/ReducedImageDlg.h"
#include "dialogs/tone/ResizeDlg.h"
#include "dialogs/tone/RollDlg.h"
#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/SmoothReduceDlg.h"
#include "dialogs/tone/TwoColorDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "support/EditCommandFixture.h"
#include "support/PaintedArea.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QProgressBar>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>

using namespace res;

namespace {

// What the script saw of a dialog: its class, the mode stored, the sizes copied in before
// it opened, and its caption once open.
struct Seen {
    // Read from the dialog's meta-object when the runner is called, and compared with
    // Case::dialog, which names CResizeDlg, CSmoothReduceDlg and the other dialog classes.
    std::string className;
    // Compared with Case::mode; the table writes −1 for CSmoothReduceDlg and CSingleHueFilterDlg,
    // the two dialogs in the table that are not in modeOf's list.
    int mode = -1;
    // Taken before Initialize runs, so it holds the size the command copied in; empty for every
    // dialog sizeOf does not recognise, and then the size check in the table test is skipped.
    std::optional<QSize> sizeBefore;
    // Read only after Initialize and UpdateData, because the caption is checked as the open dialog
    // shows it.
    QString caption;
};

// The helper is instantiated over exactly the five dialog classes that carry a mode; a dialog not
// in this list is reported with the value the table expects as −1.
constexpr auto modeOf =
    &testing_support::modeOf<CResizeDlg, CReducedImageDlg, CRollDlg, CTwoColorDlg, CHueGradationDlg>;

// Tries the resize dialog first, then the clean-reduction dialog, since only these two hold a new
// width and height; any other dialog gives nullopt.
std::optional<QSize> sizeOf(QDialog& d)
{
    if (auto* r = dynamic_cast<CResizeDlg*>(&d))
        return QSize(r->newWidth, r->newHeight);
    if (auto* s = dynamic_cast<CSmoothReduceDlg*>(&d))
        return QSize(s->newWidth, s->newHeight);
    return std::nullopt;
}

// A picture's size and rows, for comparisons.
struct Shot {
    // Width and height are kept beside the bytes, so two pictures with the same bytes but swapped
    // sizes, such as 40×30 and 30×40 after a quarter turn, still compare unequal.
    int width = 0, height = 0;
    QByteArray bytes;
    // The defaulted comparison checks width, height and every byte in turn.
    bool operator==(const Shot&) const = default;
};

// Used by the test framework when a Shot comparison fails; it prints the size and byte count
// rather than the pixels.
void PrintTo(const Shot& s, std::ostream* os) { *os << s.width << "x" << s.height << " (" << s.bytes.size() << " bytes)"; }

Shot shotOf(const CQvImage& p)
{
    // The pixels are copied out, BufferSize() bytes from the start of the buffer, so the Shot
    // stays fixed when the command later changes the picture in place.
    return {p.width, p.height, QByteArray(reinterpret_cast<const char*>(p.pixels), int(p.BufferSize()))};
}

using Script = testing_support::DialogScript;
using Method = testing_support::PictureMethod;
using testing_support::PaintedArea;

// ----- scripts: what the user changes from the dialog's start values

Script resizeTo(int w, int h, int interpolation)
{
    // Captures by value, because the lambda is stored in the fixture and called long after this
    // function has returned.
    return [=](QDialog& d) {
        auto& r = dynamic_cast<CResizeDlg&>(d);
        r.newWidth = w;
        r.newHeight = h;
        // In the table, interpolation 0 goes with ResizeNearest and 1 with ResizeBilinear.
        r.interpolation = interpolation;
    };
}
// Without ignore, the dialog's own colour to leave out is kept; the table expects that start value
// to be white, passed as kWhite.
Script reduceTo(int w, int h, std::optional<uint32_t> ignore = std::nullopt)
{
    return [=](QDialog& d) {
        auto& r = dynamic_cast<CSmoothReduceDlg&>(d);
        r.newWidth = w;
        r.newHeight = h;
        // Only a picked colour overwrites the field, as in the case leaving out 0x280000.
        if (ignore)
            r.ignoreColor = *ignore;
    };
}
Script divisorOf(int divisor)
{
    // The divisor is passed straight on to the tiling method, as in divisorOf(4) expecting
    // ReducedTilesTranslucent(4).
    return [=](QDialog& d) { dynamic_cast<CReducedImageDlg&>(d).divisor = divisor; };
}
Script rollBy(int shade, int angle)
{
    // The values are converted against the rolled side. Horizontal on 200 wide: shade 50 gives −50
    // ÷ 200 × 30 = −7.5 and angle 90 gives 90 × 200 ÷ 360 = 50. Vertical on 100 high: shade −20
    // gives 6.0 and angle 180 gives 50.
    return [=](QDialog& d) {
        auto& r = dynamic_cast<CRollDlg&>(d);
        r.shade = shade;
        r.angle = angle;
    };
}
Script hueOf(int hue)
{
    // The dialog's hue reaches SingleHueFilter as a 16-bit value; −180 is used, the far end of the
    // range.
    return [=](QDialog& d) { dynamic_cast<CSingleHueFilterDlg&>(d).hue = hue; };
}
Script gradationOf(int hue, int spacing, std::optional<int> side = std::nullopt)
{
    // The argument order differs from the method's: the script takes (hue, spacing) and the
    // methods take (spacing, hue). For the hexagon the side goes first, so gradationOf(60, 2, 20)
    // becomes HueGradientHexagon(20, 2 × 5 = 10, 60).
    return [=](QDialog& d) {
        auto& g = dynamic_cast<CHueGradationDlg&>(d);
        g.hue = hue;
        g.spacing = spacing;
        // Only the hexagon case sets side; everywhere else it keeps the dialog's start value.
        if (side)
            g.side = *side;
    };
}

// Colours as the colour buttons leave them: reference and bytes alike.
void setColor1(CTwoColorDlg& t, uint32_t c)
{
    // The reference and the three channel bytes are set together, so the command finds the same
    // colour whichever form it reads.
    t.color1 = c;
    t.red1 = core::colorRefRed(c);
    t.green1 = core::colorRefGreen(c);
    t.blue1 = core::colorRefBlue(c);
}
void setColor2(CTwoColorDlg& t, uint32_t c)
{
    // Same as setColor1 for the second colour; the gradation methods get this one first.
    t.color2 = c;
    t.red2 = core::colorRefRed(c);
    t.green2 = core::colorRefGreen(c);
    t.blue2 = core::colorRefBlue(c);
}

constexpr uint32_t kLeft = 0x20E0F0;    // light yellow (red in the low byte)
constexpr uint32_t kRight = 0x801020;   // dark blue
// The colour used when the left colour is never chosen, and also the colour the clean reduction
// leaves out.
constexpr uint32_t kWhite = 0xFFFFFF;

// Both colours chosen, base as given; the bias stays at the slider's start.
Script twoColors(int base = 0)
{
    // base 0 expects the White methods (table test) and base 1 the Black ones (black-base test).
    return [=](QDialog& d) {
        auto& t = dynamic_cast<CTwoColorDlg&>(d);
        setColor1(t, kLeft);
        setColor2(t, kRight);
        t.base = base;
    };
}
// Only the right colour chosen: the fades hide the left one.
Script rightColor()
{
    // Leaves colour 1 at the dialog's start value, which the fades expect to be kWhite and pass as
    // their second colour.
    return [](QDialog& d) { setColor2(dynamic_cast<CTwoColorDlg&>(d), kRight); };
}

class GeometryHueGradationCommandsTest : public testing_support::EditCommandFixture {
protected:
    GeometryHueGradationCommandsTest() : EditCommandFixture("kuorin-geometry") {}

    // The base set-up runs first, and then every dialog any command opens goes through this runner
    // rather than a user. The runner records what it saw and returns answerOk as the user's
    // answer.
    void SetUp() override
    {
        EditCommandFixture::SetUp();
        edit::setDialogRunner([this](QDialog& d) {
            Seen s;
            s.className = d.metaObject()->className();
            // Mode and size are read before Initialize, so they show what the command stored, not
            // what the dialog's own set-up may change.
            s.mode = modeOf(d);
            s.sizeBefore = sizeOf(d);
            // As OK would: the dialog opened, its start state read back, then the script.
            if (auto* p = dynamic_cast<dialogs::PreviewDialog*>(&d)) {
                p->Initialize();
                // Reading the start state back has to succeed, or the dialog would refuse OK with
                // the values it opened on.
                EXPECT_TRUE(p->UpdateData(true));
            }
            s.caption = d.windowTitle();
            seen.push_back(s);
            if (script)
                script(d);
            // True unless a test clears it; the cancel test sets it to false so every dialog is
            // declined.
            return answerOk;
        });
    }

    // After the base opens the picture, the view's zoom and scroll sizes are recomputed, so each
    // case starts from a view that matches the new picture's size.
    void openPicture(int w, int h)
    {
        EditCommandFixture::openPicture(w, h);
        CVelmoraView* view = frame->GetView();
        view->UpdateZoom();
        view->UpdateScrollSizes();
    }
    // The method called directly on a copy of the shown picture.
    Shot expected(const Method& method) const { return shotOf(*testing_support::methodOnCopy(picture(), method)); }
    // The live picture, read with the same shotOf as the expectation, so the two compare byte for
    // byte.
    Shot shown() const { return shotOf(picture()); }

    // A fresh fixture per test starts this empty. Tests that count dialogs clear it before each
    // command.
    std::vector<Seen> seen;
};

// core::Rect is given as edges here and QRect takes origin plus width and height.
QRect toQRect(const core::Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Each named family contributes the id of each of its rows; an unknown name adds nothing, and the
// set keeps an id shared by several rows only once.
std::set<int> familyIds(std::initializer_list<const char*> names)
{
    std::set<int> ids;
    for (const edit::EditCommandFamily& family : edit::EditCommandFamilies())
        for (const char* name : names)
            if (std::string(family.name) == name)
                for (const edit::EditCommand& row : family.rows())
                    ids.insert(row.id);
    return ids;
}

} // namespace

// Each case opens a fresh picture and works out the expected result on a copy before the command
// runs. It then checks the dialog seen, the picture, one new history step with its label, and the
// progress range.
TEST_F(GeometryHueGradationCommandsTest, EveryRowRunsItsMethodWithItsDialogModeArgumentsLabelAndRange)
{
    using Q = CQvImage;
    struct Case {
        const char* name;
        int id;
        int w, h;               // the picture
        const char* dialog;     // class opened, null for none
        int mode;               // mode stored, −1 for none
        const char* label;
        int range;
        Script script;          // changes from the start values; empty: accepted as opened
        Method method;
    };
    // The gradations along one axis and the fades along one axis take half; the shapes around a
    // point take one.
    const double half = 0.5, one = 1.0;   // the bias sliders' start positions
    const Case cases[] = {
        // Flips, turns and half flips take no dialog.
        {"flip horizontal", ID_EDIT_FLIP_HORIZONTAL, 40, 30, nullptr, -1, "水平方向に反転", 60, {},
         [](Q& p) { p.FlipHorizontal(); }},
        {"flip vertical", ID_EDIT_FLIP_VERTICAL, 40, 30, nullptr, -1, "垂直方向に反転", 60, {},
         [](Q& p) { p.FlipVertical(); }},
        {"flip both", ID_EDIT_FLIP_BOTH, 40, 30, nullptr, -1, "水平・垂直に反転", 60, {}, [](Q& p) { p.FlipBoth(); }},
        {"turn clockwise", ID_EDIT_ROTATE_CLOCKWISE, 40, 30, nullptr, -1, "時計回りに90度回転", 70, {},
         [](Q& p) { p.Rotate90CW(); }},
        {"turn counter-clockwise", ID_EDIT_ROTATE_COUNTERCLOCKWISE, 40, 30, nullptr, -1, "反時計回りに90度回転", 70,
         {}, [](Q& p) { p.Rotate90CCW(); }},
        {"turn 180", ID_EDIT_ROTATE_180, 40, 30, nullptr, -1, "180度回転", 60, {}, [](Q& p) { p.Rotate180(); }},
        {"half flip horizontal", ID_EDIT_HALF_FLIP_HORIZONTAL, 40, 30, nullptr, -1, "水平に半分を反転", 60, {},
         [](Q& p) { p.FlipHalfHorizontal(); }},
        {"half flip vertical", ID_EDIT_HALF_FLIP_VERTICAL, 40, 30, nullptr, -1, "垂直に半分を反転", 60, {},
         [](Q& p) { p.FlipHalfVertical(); }},
        {"half flip both", ID_EDIT_HALF_FLIP_BOTH, 40, 30, nullptr, -1, "水平・垂直に半分を反転", 60, {},
         [](Q& p) { p.FlipHalfBoth(); }},
        // Resizing: the dialog opens on the picture's size, which OK accepts as it is.
        {"resize to its own size", ID_EDIT_RESIZE, 40, 30, "CResizeDlg", 0, "拡大・縮小", 60, {},
         [](Q& p) { p.ResizeBilinear(40, 30); }},
        {"resize nearest", ID_EDIT_RESIZE, 40, 30, "CResizeDlg", 0, "拡大・縮小", 2 * 45, resizeTo(70, 45, 0),
         [](Q& p) { p.ResizeNearest(70, 45); }},
        {"resize 400x300 to 800x600", ID_EDIT_RESIZE, 400, 300, "CResizeDlg", 0, "拡大・縮小", 1200,
         resizeTo(800, 600, 1), [](Q& p) { p.ResizeBilinear(800, 600); }},
        // The clean reduction passes white, the colour to leave out, with its box clear.
        {"clean reduction to its own size", ID_EDIT_REDUCE_CLEAN, 40, 30, "CSmoothReduceDlg", -1, "綺麗に縮小", 60,
         {}, [](Q& p) { p.ShrinkAreaAverage(40, 30, kWhite); }},
        {"clean reduction", ID_EDIT_REDUCE_CLEAN, 40, 30, "CSmoothReduceDlg", -1, "綺麗に縮小", 2 * 12,
         reduceTo(17, 12), [](Q& p) { p.ShrinkAreaAverage(17, 12, kWhite); }},
        {"clean reduction leaving out a picked colour", ID_EDIT_REDUCE_CLEAN, 40, 30, "CSmoothReduceDlg", -1,
         "綺麗に縮小", 2 * 10, reduceTo(20, 10, 0x280000), [](Q& p) { p.ShrinkAreaAverage(20, 10, 0x280000); }},
        // Tilings: the mode names the tiling; the kaleidoscope has a mode of its own.
        {"woven", ID_EDIT_TILE_WOVEN, 40, 30, "CReducedImageDlg", 1, "縮小画像（織り込む）", 60, {},
         [](Q& p) { p.ReducedTilesWoven(10); }},
        {"translucent", ID_EDIT_TILE_TRANSLUCENT, 40, 30, "CReducedImageDlg", 2, "縮小画像（半透明）", 60,
         divisorOf(4), [](Q& p) { p.ReducedTilesTranslucent(4); }},
        {"kaleidoscope", ID_EDIT_TILE_KALEIDOSCOPE, 40, 30, "CReducedImageDlg", 3, "縮小画像（万華鏡）", 60,
         divisorOf(3), [](Q& p) { p.ReducedTilesKaleidoscope(3); }},
        // Rolls: shading −shade ÷ W × 30, start angle × W ÷ 360.
        {"roll horizontal at 90", ID_FILTER_ROLL_HORIZONTAL, 200, 100, "CRollDlg", 1, "ロール（水平）", 200,
         rollBy(50, 90), [](Q& p) { p.RollHorizontal(-7.5, 50); }},
        {"roll horizontal at 360", ID_FILTER_ROLL_HORIZONTAL, 200, 100, "CRollDlg", 1, "ロール（水平）", 200,
         rollBy(50, 360), [](Q& p) { p.RollHorizontal(-7.5, 200); }},
        {"roll horizontal at its start", ID_FILTER_ROLL_HORIZONTAL, 200, 100, "CRollDlg", 1, "ロール（水平）", 200,
         {}, [](Q& p) { p.RollHorizontal(0.0, 0); }},
        {"roll vertical", ID_FILTER_ROLL_VERTICAL, 200, 100, "CRollDlg", 2, "ロール（垂直）", 60, rollBy(-20, 180),
         [](Q& p) { p.RollVertical(6.0, 50); }},
        // Hue filters: the two-colour filter's start colours on a fresh profile.
        {"two colours", ID_FILTER_TWO_COLORS, 40, 30, "CTwoColorDlg", 1, "カラーフィルタ（２色指定）", 60, {},
         [](Q& p) { p.TwoColorFilter(255, 255, 255, 0, 0, 255); }},
        {"single hue", ID_FILTER_SINGLE_HUE, 40, 30, "CSingleHueFilterDlg", -1, "カラーフィルタ（単一色相）", 60,
         hueOf(-180), [](Q& p) { p.SingleHueFilter(int16_t(-180)); }},
        // Hue gradients: (spacing, hue); the rotations scale the spacing by 5.
        {"hue horizontal", ID_FILTER_HUE_GRADIENT_HORIZONTAL, 40, 30, "CHueGradationDlg", 0,
         "色相グラデーション（水平）", 60, {}, [](Q& p) { p.HueGradientH(10, 0); }},
        {"hue vertical", ID_FILTER_HUE_GRADIENT_VERTICAL, 40, 30, "CHueGradationDlg", 1,
         "色相グラデーション（垂直）", 60, gradationOf(45, 7), [](Q& p) { p.HueGradientV(7, 45); }},
        {"hue left diagonal", ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL, 40, 30, "CHueGradationDlg", 2,
         "色相グラデーション（左斜め）", 60, gradationOf(-90, 3), [](Q& p) { p.HueGradientLeftDiagonal(3, -90); }},
        {"hue right diagonal", ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL, 40, 30, "CHueGradationDlg", 5,
         "色相グラデーション（右斜め）", 60, gradationOf(120, 12),
         [](Q& p) { p.HueGradientRightDiagonal(12, 120); }},
        {"hue concentric", ID_FILTER_HUE_GRADIENT_CONCENTRIC, 40, 30, "CHueGradationDlg", 3,
         "色相グラデーション（同心円）", 60, gradationOf(30, 5), [](Q& p) { p.HueGradientConcentric(5, 30); }},
        {"hue rotation at 6", ID_FILTER_HUE_GRADIENT_ROTATION, 40, 30, "CHueGradationDlg", 4,
         "色相グラデーション（回転）", 60, gradationOf(0, 6), [](Q& p) { p.HueGradientRotation(30, 0); }},
        {"hue rotation at 1", ID_FILTER_HUE_GRADIENT_ROTATION, 40, 30, "CHueGradationDlg", 4,
         "色相グラデーション（回転）", 60, gradationOf(-60, 1), [](Q& p) { p.HueGradientRotation(5, -60); }},
        {"hue hexagon", ID_FILTER_HUE_GRADIENT_HEXAGON, 40, 30, "CHueGradationDlg", 6,
         "色相グラデーション（正六角形回転）", 60, gradationOf(60, 2, 20),
         [](Q& p) { p.HueGradientHexagon(20, 10, 60); }},
        // Gradations on 101 × 51: right colour first, centres at integer halves, y from
        // the bottom row; white base and the bias at the slider's start.
        {"left to right", ID_GRADATION_LEFT_TO_RIGHT, 101, 51, "CTwoColorDlg", 2, "グラデーション", 102, twoColors(),
         [=](Q& p) { p.GradientLeftRightWhite(kRight, kLeft, half); }},
        {"top to bottom", ID_GRADATION_TOP_TO_BOTTOM, 101, 51, "CTwoColorDlg", 3, "グラデーション", 102, twoColors(),
         [=](Q& p) { p.GradientTopBottomWhite(kRight, kLeft, half); }},
        {"centre to sides", ID_GRADATION_CENTER_TO_SIDES, 101, 51, "CTwoColorDlg", 7, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCenterSidesWhite(kRight, kLeft, 50, 25, one); }},
        {"centre up and down", ID_GRADATION_CENTER_TO_TOP_BOTTOM, 101, 51, "CTwoColorDlg", 8, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCenterUpDownWhite(kRight, kLeft, 50, 25, one); }},
        {"centre to rim", ID_GRADATION_CENTER_TO_RIM, 101, 51, "CTwoColorDlg", 4, "グラデーション", 102, twoColors(),
         [=](Q& p) { p.GradientCircleWhite(kRight, kLeft, 50, 25, one); }},
        {"centre to all sides", ID_GRADATION_CENTER_TO_ALL_SIDES, 101, 51, "CTwoColorDlg", 15, "グラデーション",
         102, twoColors(), [=](Q& p) { p.GradientCornerWhite(kRight, kLeft, 50, 25, one); }},
        {"circle bottom right", ID_GRADATION_CIRCLE_BOTTOM_RIGHT, 101, 51, "CTwoColorDlg", 5, "グラデーション",
         102, twoColors(), [=](Q& p) { p.GradientCircleWhite(kRight, kLeft, 100, 0, one); }},
        {"circle top right", ID_GRADATION_CIRCLE_TOP_RIGHT, 101, 51, "CTwoColorDlg", 9, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCircleWhite(kRight, kLeft, 100, 50, one); }},
        {"circle bottom left", ID_GRADATION_CIRCLE_BOTTOM_LEFT, 101, 51, "CTwoColorDlg", 6, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCircleWhite(kRight, kLeft, 0, 0, one); }},
        {"circle top left", ID_GRADATION_CIRCLE_TOP_LEFT, 101, 51, "CTwoColorDlg", 10, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCircleWhite(kRight, kLeft, 0, 50, one); }},
        {"from bottom right", ID_GRADATION_FROM_BOTTOM_RIGHT, 101, 51, "CTwoColorDlg", 11, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCornerWhite(kRight, kLeft, 100, 0, one); }},
        {"from top right", ID_GRADATION_FROM_TOP_RIGHT, 101, 51, "CTwoColorDlg", 12, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCornerWhite(kRight, kLeft, 100, 50, one); }},
        {"from bottom left", ID_GRADATION_FROM_BOTTOM_LEFT, 101, 51, "CTwoColorDlg", 13, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCornerWhite(kRight, kLeft, 0, 0, one); }},
        {"from top left", ID_GRADATION_FROM_TOP_LEFT, 101, 51, "CTwoColorDlg", 14, "グラデーション", 102,
         twoColors(), [=](Q& p) { p.GradientCornerWhite(kRight, kLeft, 0, 50, one); }},
        // Fades: the left colour never chosen is white and goes second.
        {"fade right", ID_FADE_RIGHT, 101, 51, "CTwoColorDlg", 19, "フェードアウト", 102, rightColor(),
         [=](Q& p) { p.FadeOutRight(kRight, kWhite, half); }},
        {"fade left", ID_FADE_LEFT, 101, 51, "CTwoColorDlg", 22, "フェードアウト", 102, rightColor(),
         [=](Q& p) { p.FadeOutLeft(kRight, kWhite, half); }},
        {"fade up", ID_FADE_UP, 101, 51, "CTwoColorDlg", 23, "フェードアウト", 102, rightColor(),
         [=](Q& p) { p.FadeOutUp(kRight, kWhite, half); }},
        {"fade down", ID_FADE_DOWN, 101, 51, "CTwoColorDlg", 20, "フェードアウト", 102, rightColor(),
         [=](Q& p) { p.FadeOutDown(kRight, kWhite, half); }},
        {"fade to rim", ID_FADE_RIM, 101, 51, "CTwoColorDlg", 21, "フェードアウト", 102, rightColor(),
         [=](Q& p) { p.FadeOutCircle(kRight, kWhite, 50, 25, one); }},
    };

    // Collected over all cases and compared at the end with the families' rows, so a row left out
    // of the table fails the test.
    std::set<int> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        covered.insert(c.id);
        seen.clear();
        // Set before the picture opens; the runner calls it only when the command opens a dialog,
        // and the no-dialog rows leave it empty.
        script = c.script;
        openPicture(c.w, c.h);
        // Worked out before send, while the picture is still the unchanged one the command will
        // start from.
        const Shot want = expected(c.method);
        // Taken before send, so the check below proves the command added exactly one step.
        const int newest = doc->historyNewest;

        // The row must be enabled on an open picture, or send would not run it.
        ASSERT_TRUE(enabled(c.id));
        ASSERT_TRUE(send(c.id));

        if (c.dialog) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].className, c.dialog);
            EXPECT_EQ(seen[0].mode, c.mode);
            // Only the resize and clean-reduction dialogs report a size; both must open on the
            // picture's current width and height.
            if (seen[0].sizeBefore) {
                EXPECT_EQ(*seen[0].sizeBefore, QSize(c.w, c.h)) << "opens on the picture's size";
            }
        } else {
            EXPECT_TRUE(seen.empty());
        }
        // The shown picture must match the method called directly with the hand-worked arguments,
        // byte for byte and at the same size.
        EXPECT_EQ(shown(), want);
        EXPECT_EQ(doc->historyNewest, newest + 1);
        // The newest history row carries the command's label, which is shared across a group, e.g.
        // every gradation row is labelled グラデーション.
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.label));
        // The range follows the picture: twice the height for most rows (2 × 30 = 60, 2 × 51 =
        // 102), twice the new height for resizes and reductions (2 × 45 = 90, 2 × 600 = 1200), and
        // width plus height for quarter turns (40 + 30 = 70).
        EXPECT_EQ(frame->progressBar()->maximum(), c.range);
        expectWindowFree();
    }
    // Every row of the three families is in the table.
    EXPECT_EQ(covered, familyIds({"GeometryCommands", "HueCommands", "GradationCommands"}));
    // The table's 51 cases repeat resize, clean reduction and horizontal roll three times and hue
    // rotation twice, leaving 44 distinct ids.
    EXPECT_EQ(covered.size(), 44u);
}

TEST_F(GeometryHueGradationCommandsTest, BlackBaseRunsTheBlackBaseMethodOfEachGradation)
{
    using Q = CQvImage;
    struct Case {
        int id;
        // Each row's White and Black methods take the same arguments, so one lambda picks the
        // method by the flag and keeps the arguments shared.
        std::function<void(Q&, bool black)> method;   // the row's pair, with its arguments
    };
    const double half = 0.5, one = 1.0;
    const Case cases[] = {
        {ID_GRADATION_LEFT_TO_RIGHT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientLeftRightBlack : &Q::GradientLeftRightWhite))(kRight, kLeft, half); }},
        {ID_GRADATION_TOP_TO_BOTTOM,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientTopBottomBlack : &Q::GradientTopBottomWhite))(kRight, kLeft, half); }},
        {ID_GRADATION_CENTER_TO_SIDES,
         [=](Q& p, bool b) {
             (p.*(b ? &Q::GradientCenterSidesBlack : &Q::GradientCenterSidesWhite))(kRight, kLeft, 50, 25, one);
         }},
        {ID_GRADATION_CENTER_TO_TOP_BOTTOM,
         [=](Q& p, bool b) {
             (p.*(b ? &Q::GradientCenterUpDownBlack : &Q::GradientCenterUpDownWhite))(kRight, kLeft, 50, 25, one);
         }},
        {ID_GRADATION_CENTER_TO_RIM,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCircleBlack : &Q::GradientCircleWhite))(kRight, kLeft, 50, 25, one); }},
        {ID_GRADATION_CENTER_TO_ALL_SIDES,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCornerBlack : &Q::GradientCornerWhite))(kRight, kLeft, 50, 25, one); }},
        {ID_GRADATION_CIRCLE_BOTTOM_RIGHT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCircleBlack : &Q::GradientCircleWhite))(kRight, kLeft, 100, 0, one); }},
        {ID_GRADATION_CIRCLE_TOP_RIGHT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCircleBlack : &Q::GradientCircleWhite))(kRight, kLeft, 100, 50, one); }},
        {ID_GRADATION_CIRCLE_BOTTOM_LEFT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCircleBlack : &Q::GradientCircleWhite))(kRight, kLeft, 0, 0, one); }},
        {ID_GRADATION_CIRCLE_TOP_LEFT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCircleBlack : &Q::GradientCircleWhite))(kRight, kLeft, 0, 50, one); }},
        {ID_GRADATION_FROM_BOTTOM_RIGHT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCornerBlack : &Q::GradientCornerWhite))(kRight, kLeft, 100, 0, one); }},
        {ID_GRADATION_FROM_TOP_RIGHT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCornerBlack : &Q::GradientCornerWhite))(kRight, kLeft, 100, 50, one); }},
        {ID_GRADATION_FROM_BOTTOM_LEFT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCornerBlack : &Q::GradientCornerWhite))(kRight, kLeft, 0, 0, one); }},
        {ID_GRADATION_FROM_TOP_LEFT,
         [=](Q& p, bool b) { (p.*(b ? &Q::GradientCornerBlack : &Q::GradientCornerWhite))(kRight, kLeft, 0, 50, one); }},
    };
    // Base 1 for every case; the colours are the same as in the table test, so only the base
    // decides which method runs.
    script = twoColors(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        openPicture(101, 51);
        // Worked out on a copy of the freshly opened 101 × 51 picture before the command changes
        // it.
        const Shot black = expected([&](Q& p) { c.method(p, true); });
        // The two methods differ on this picture, so the choice shows.
        ASSERT_NE(black, expected([&](Q& p) { c.method(p, false); }));
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(shown(), black);
        EXPECT_EQ(rows().back(), QStringLiteral("グラデーション"));
    }
}

// On a 1 × 1 picture every centre and corner collapses to (0, 0): the right and bottom positions
// are the width and height less one, 100 and 50 on 101 × 51, which here are both 0.
TEST_F(GeometryHueGradationCommandsTest, OnAOnePixelPictureEveryShapeIsAnchoredAtTheOnlyPixel)
{
    using Q = CQvImage;
    using PointMethod = void (Q::*)(uint32_t, uint32_t, int32_t, int32_t, double);
    struct Case {
        int id;
        PointMethod method;
    };
    const Case cases[] = {
        {ID_GRADATION_CENTER_TO_SIDES, &Q::GradientCenterSidesWhite},
        {ID_GRADATION_CENTER_TO_TOP_BOTTOM, &Q::GradientCenterUpDownWhite},
        {ID_GRADATION_CENTER_TO_RIM, &Q::GradientCircleWhite},
        {ID_GRADATION_CENTER_TO_ALL_SIDES, &Q::GradientCornerWhite},
        {ID_GRADATION_CIRCLE_BOTTOM_RIGHT, &Q::GradientCircleWhite},
        {ID_GRADATION_CIRCLE_TOP_RIGHT, &Q::GradientCircleWhite},
        {ID_GRADATION_CIRCLE_BOTTOM_LEFT, &Q::GradientCircleWhite},
        {ID_GRADATION_CIRCLE_TOP_LEFT, &Q::GradientCircleWhite},
        {ID_GRADATION_FROM_BOTTOM_RIGHT, &Q::GradientCornerWhite},
        {ID_GRADATION_FROM_TOP_RIGHT, &Q::GradientCornerWhite},
        {ID_GRADATION_FROM_BOTTOM_LEFT, &Q::GradientCornerWhite},
        {ID_GRADATION_FROM_TOP_LEFT, &Q::GradientCornerWhite},
        {ID_FADE_RIM, &Q::FadeOutCircle},
    };
    // Both colours chosen with the white base, so each case expects the White method or
    // FadeOutCircle.
    script = twoColors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        openPicture(1, 1);
        // Every row, whatever its anchor on a larger picture, is expected at (0, 0) with bias 1.0.
        const Shot want = expected([&](Q& p) { (p.*c.method)(kRight, kLeft, 0, 0, 1.0); });
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(shown(), want);
        // Twice the single row's height, as for the larger gradations.
        EXPECT_EQ(frame->progressBar()->maximum(), 2);
    }
}

// Runs once with fit-to-window off and once with it on, so both the zoom and the scroll extent are
// checked after a turn and again after undo.
TEST_F(GeometryHueGradationCommandsTest, QuarterTurnsFollowTheNewSizeInTheViewAndUndoRestoresIt)
{
    CVelmoraView* view = frame->GetView();
    for (int fit : {0, 1}) {
        SCOPED_TRACE(fit);
        view->fitToWindow = fit;
        openPicture(300, 200);
        // A first step for undo to go back to.
        ASSERT_TRUE(send(ID_EDIT_FLIP_BOTH));
        const Shot before = shown();
        // Lets the window lay out, so the viewport size read next is the real pane.
        QCoreApplication::processEvents();
        const QSize pane = view->viewport()->size();
        ASSERT_GT(pane.width(), 0);
        // The smaller of the two ratios, so the whole picture fits; for a 600 × 400 pane,
        // fitted(200, 300) = min(3, 1.33) = 1.33.
        auto fitted = [&](int w, int h) { return std::min(float(pane.width()) / w, float(pane.height()) / h); };

        ASSERT_TRUE(send(ID_EDIT_ROTATE_CLOCKWISE));
        // Width plus height of the 300 × 200 picture, 300 + 200 = 500.
        EXPECT_EQ(frame->progressBar()->maximum(), 500);
        EXPECT_EQ(QSize(doc->viewImage->width, doc->viewImage->height), QSize(200, 300));
        EXPECT_EQ(view->displayMode, 4);
        if (fit) {
            EXPECT_FLOAT_EQ(view->zoom, fitted(200, 300));
            // When fitted, the picture needs no scrolling.
            EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        } else {
            EXPECT_FLOAT_EQ(view->zoom, 1.0f);
            // At zoom 1 the scroll extent is one less than the turned picture in each direction,
            // 200 × 300 giving 199 × 299.
            EXPECT_EQ(view->ScrollTotalSize(), QSize(199, 299));
        }

        // Undo must bring back both the pixels and the 300 × 200 view settings, not only the
        // picture.
        ASSERT_TRUE(send(ID_EDIT_UNDO));
        EXPECT_EQ(shown(), before);
        if (fit) {
            EXPECT_FLOAT_EQ(view->zoom, fitted(300, 200));
            EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        } else {
            EXPECT_FLOAT_EQ(view->zoom, 1.0f);
            EXPECT_EQ(view->ScrollTotalSize(), QSize(299, 199));
        }
    }
}

TEST_F(GeometryHueGradationCommandsTest, ASizeChangeRepaintsTheWholeViewAndTheHalfTurnOnlyThePicture)
{
    CVelmoraView* view = frame->GetView();
    // With fitting on, the picture leaves part of the pane empty, which is what tells a whole-view
    // repaint from a picture-only one.
    view->fitToWindow = 1;
    struct Case {
        int id;
        bool wholeView;
        QSize after;
    };
    const Case cases[] = {
        {ID_EDIT_ROTATE_CLOCKWISE, true, {200, 300}},
        {ID_EDIT_ROTATE_COUNTERCLOCKWISE, true, {200, 300}},
        {ID_EDIT_ROTATE_180, false, {300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        openPicture(300, 200);
        view->UpdateZoom();
        view->UpdateScrollSizes();
        // The bottom bar's progress shown once, so its layout has settled.
        ASSERT_TRUE(send(ID_EDIT_FLIP_BOTH));
        QCoreApplication::processEvents();
        const QRect whole = view->viewport()->rect();
        // The fitted picture leaves part of the pane free, so the two repaints differ.
        ASSERT_NE(toQRect(view->GetImageRect()), whole);
        // A resize of the pane (the window's first layout) repaints it whole once it has
        // settled; that repaint is not the command's, so it happens before the measure.
        while (view->SizeSettlePending())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Whatever is still waiting to be painted is painted now, outside the measure.
        view->viewport()->repaint();

        // Collects the region painted on the viewport from here on; it is compared below with the
        // pane and the picture's rectangle.
        PaintedArea area(view->viewport());
        ASSERT_TRUE(send(c.id));
        // The window paints what the command asked for at its next update.
        QElapsedTimer waited;
        waited.start();
        // Waits up to five seconds for the first paint, polling events every 20 ms.
        while (area.painted.isEmpty() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // One more pass picks up any paint queued with the first.
        QCoreApplication::processEvents();

        EXPECT_EQ(QSize(doc->viewImage->width, doc->viewImage->height), c.after);
        // True only when subtracting everything painted from the pane leaves nothing.
        const bool coversWhole = (QRegion(whole) - area.painted).isEmpty();
        if (c.wholeView) {
            EXPECT_TRUE(coversWhole);
        } else {
            EXPECT_FALSE(area.painted.isEmpty());
            // The half turn keeps the size, so its paint must stay inside the picture's rectangle
            // and leave the free part of the pane alone.
            EXPECT_TRUE(toQRect(view->GetImageRect()).contains(area.painted.boundingRect()));
            EXPECT_FALSE(coversWhole);
        }
    }
}

TEST_F(GeometryHueGradationCommandsTest, ASizeTheBufferCapRefusesEndsAsTheMemoryFailureAndChangesNothing)
{
    struct Case {
        int id;
        Script script;
    };
    const Case cases[] = {
        {ID_EDIT_RESIZE, resizeTo(30000, 30000, 1)},
        {ID_EDIT_RESIZE, resizeTo(30000, 30000, 0)},
        {ID_EDIT_REDUCE_CLEAN, reduceTo(30000, 30000)},
    };
    openPicture(40, 30);
    script = {};
    // A first step, so the checks below can show that history neither grows nor moves.
    ASSERT_TRUE(send(ID_EDIT_FLIP_BOTH));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Shot before = shown();
        const QStringList rowsBefore = rows();
        const int newest = doc->historyNewest;
        const size_t messagesBefore = prompts.messages().size();
        script = c.script;

        // The result of send is not asserted; the refused size is judged only by its message and
        // by what it leaves unchanged.
        send(c.id);

        // Exactly one message per refused command.
        ASSERT_EQ(prompts.messages().size(), messagesBefore + 1);
        EXPECT_EQ(prompts.messages().back(), platform::OutOfMemoryText());
        // The message text is pinned as well, so a change to it shows here.
        EXPECT_EQ(platform::OutOfMemoryText(), QStringLiteral("メモリが不足しているため、処理を実行できませんでした。"));
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(rows(), rowsBefore);
        EXPECT_EQ(doc->historyNewest, newest);
        // The current position must also stay on the newest step, not only the count of steps.
        EXPECT_EQ(doc->historyCurrent, newest);
        expectWindowFree();
    }
    // The picture goes on working.
    script = resizeTo(20, 15, 1);
    // A normal resize after the failures must still succeed, so the refusals left the document
    // usable.
    ASSERT_TRUE(send(ID_EDIT_RESIZE));
    EXPECT_EQ(QSize(doc->viewImage->width, doc->viewImage->height), QSize(20, 15));
}

TEST_F(GeometryHueGradationCommandsTest, TheKaleidoscopeDialogIsCaptionedLikeItsRow)
{
    openPicture(40, 30);
    ASSERT_TRUE(send(ID_EDIT_TILE_KALEIDOSCOPE));
    ASSERT_EQ(seen.size(), 1u);
    // Mode 3, the same mode the table expects for the kaleidoscope row.
    EXPECT_EQ(seen[0].mode, 3);
    // The caption is read after Initialize, so this checks the title the open dialog shows.
    EXPECT_EQ(seen[0].caption, QStringLiteral("縮小画像（万華鏡）"));
    EXPECT_EQ(rows().back(), QStringLiteral("縮小画像（万華鏡）"));
}

TEST_F(GeometryHueGradationCommandsTest, CancelInEachDialogLeavesPictureSizeAndHistory)
{
    const int ids[] = {ID_EDIT_RESIZE,          ID_EDIT_REDUCE_CLEAN,    ID_EDIT_TILE_WOVEN,
                       ID_FILTER_ROLL_VERTICAL, ID_FILTER_TWO_COLORS,    ID_FILTER_SINGLE_HUE,
                       ID_FILTER_HUE_GRADIENT_HEXAGON, ID_GRADATION_CIRCLE_TOP_LEFT, ID_FADE_RIM};
    openPicture(40, 30);
    ASSERT_TRUE(send(ID_EDIT_FLIP_BOTH));
    const Shot before = shown();
    const QStringList rowsBefore = rows();
    answerOk = false;
    // Only the resize dialog gets a changed size before Cancel, to show that changed values are
    // dropped too; every other id clears the script.
    script = resizeTo(80, 60, 1);
    for (int id : ids) {
        SCOPED_TRACE(id);
        seen.clear();
        if (id != ID_EDIT_RESIZE)
            script = {};
        send(id);
        // Each command must still open its dialog once; the cancel happens in the dialog, not
        // before it.
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(rows(), rowsBefore);
        // The index stays at 0, the value it holds after the flip above, so no cancelled command
        // added a step.
        EXPECT_EQ(doc->historyNewest, 0);
        expectWindowFree();
    }
}
