// The spray commands: twenty-nine commands open the spray dialog in a mode of their own and
// pass its values unchanged to one filter method; the moving spray opens the spray-move
// dialog and picks its method by the direction chosen there. The four glows commit and
// free the base themselves and make nine passes a row of progress.
#include "commands/EditCommand.h"
#include "dialogs/effects/SprayDlg.h"
#include "dialogs/effects/SprayMoveDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

namespace edit {
namespace {

// The basic rows and the moving spray set only this flag and leave out NoCommit. The step
// therefore commits before the method runs, as the glow rows' own comment implies, and keeps the
// dialog until the repaint.
constexpr Variant kBasic = Variant::DialogAfterRepaint;

// Only rows built with dialogOf<CSprayDlg> call this helper. The moving spray reads its
// CSprayMoveDlg directly, because its step holds a different dialog type.
const CSprayDlg& spray(const StepContext& s) { return s.dialogAs<CSprayDlg>(); }

// A basic row of the spray dialog.
EditCommand sprayRow(int id, const char* menuText, const char* label, int mode, RunFunction run)
{
    // The mode picks which layout of the spray dialog opens. The row sets neither progressHigh nor
    // progressPerRow, so these rows use the step's default progress range.
    return {.id = id, .menuText = menuText, .label = label, .dialog = dialogOf<CSprayDlg>(mode), .run = std::move(run),
            .variant = kBasic};
}

// A glow row: no commit before the method, range 0 .. 9 × height.
EditCommand glowRow(int id, const char* menuText, const char* label, int mode, void (CQvImage::*method)(int))
{
    // The lambda captures the member pointer by value, so each glow row calls its own method with
    // value1. Unlike the basic rows, the variant leaves out DialogAfterRepaint. With a
    // progressPerRow of 9, a 200-row picture gives a range of 0 .. 1800.
    return {.id = id, .menuText = menuText, .label = label, .dialog = dialogOf<CSprayDlg>(mode),
            .run = [method](StepContext& s) { (s.image.*method)(spray(s).value1); },
            .variant = Variant::NoCommit, .progressPerRow = 9};
}

// Turns the spray-move dialog's direction into one of six methods. Every one takes the radius, and
// only the from-point case also passes a centre.
void moveSpray(StepContext& s)
{
    const auto& d = s.dialogAs<CSprayMoveDlg>();
    // The values 0 to 5 each map to one method. Any other direction calls nothing, so the run
    // leaves the picture as it was.
    switch (d.direction) {
    case 0:
        s.image.SprayMoveRightToLeft(d.radius);
        break;
    case 1:
        s.image.SprayMoveLeftToRight(d.radius);
        break;
    case 2:
        s.image.SprayMoveTopToBottom(d.radius);
        break;
    case 3:
        s.image.SprayMoveBottomToTop(d.radius);
        break;
    case 4:
        s.image.SprayMoveFromCenter(d.radius);
        break;
    case 5:
        // The point comes from the dialog's centerX and centerY, read only in this case.
        s.image.SprayMoveFromPoint(d.radius, d.centerX, d.centerY);
        break;
    default:
        break;
    }
}

} // namespace

// The spray dialog's modes 0 to 28 are each used by exactly one row here. The moving spray, built
// inline, brings the total to thirty commands.
std::vector<EditCommand> SprayCommands()
{
    using namespace res;
    // The vertical line row is written out in full instead of through sprayRow because it needs
    // its own progressHigh of width plus height. A 640 × 480 picture, for example, gets a range
    // ending at 1120. The glow rows go through glowRow for their nine-passes-per-row range.
    std::vector<EditCommand> rows = {
        sprayRow(ID_FILTER_SPRAY_UNIFORM, "均等", "スプレー（均等）", 0,
                 [](StepContext& s) { s.image.SprayUniform(spray(s).value1); }),
        sprayRow(ID_FILTER_CUT_GLASS, "カットガラス（縦横）", "カットガラス（縦横）", 1,
                 [](StepContext& s) { s.image.CutGlass(spray(s).value1); }),
        sprayRow(ID_FILTER_BLOCK_GLASS, "ブロックガラス", "ブロックガラス", 2,
                 [](StepContext& s) { s.image.BlockGlass(spray(s).value1); }),
        sprayRow(ID_FILTER_SAND_PAINTING, "砂絵", "砂絵", 3,
                 [](StepContext& s) { s.image.SandPaint(spray(s).value1); }),
        sprayRow(ID_FILTER_SPRAY_HORIZONTAL, "水平", "スプレー（水平）", 4,
                 [](StepContext& s) { s.image.SprayHorizontal(spray(s).value1); }),
        sprayRow(ID_FILTER_SPRAY_VERTICAL, "垂直", "スプレー（垂直）", 5,
                 [](StepContext& s) { s.image.SprayVertical(spray(s).value1); }),
        sprayRow(ID_FILTER_SPRAY_RISING, "右上がり", "スプレー（右上がり）", 6,
                 [](StepContext& s) { s.image.SprayRisingRight(spray(s).value1); }),
        sprayRow(ID_FILTER_SPRAY_FALLING, "左上がり", "スプレー（左上がり）", 7,
                 [](StepContext& s) { s.image.SprayRisingLeft(spray(s).value1); }),
        sprayRow(ID_FILTER_SPRAY_ANGLE, "任意の角度", "スプレー（任意の角度）", 8,
                 [](StepContext& s) { s.image.SprayAtAngle(spray(s).value1, spray(s).value2); }),
        {.id = ID_FILTER_SPRAY_MOVING, .menuText = "移動", .label = "スプレー（移動）",
         .dialog = dialogOf<CSprayMoveDlg>(), .run = moveSpray, .variant = kBasic},
        // The line commands run the random runs with bands of one row or column.
        sprayRow(ID_FILTER_LINE_HORIZONTAL, "水平", "ライン（水平）", 9,
                 [](StepContext& s) { s.image.RandomRunsHorizontal(spray(s).value1, 1); }),
        {.id = ID_FILTER_LINE_VERTICAL, .menuText = "垂直", .label = "ライン（垂直）",
         .dialog = dialogOf<CSprayDlg>(10),
         .run = [](StepContext& s) { s.image.RandomRunsVertical(spray(s).value1, 1); }, .variant = kBasic,
         .progressHigh = [](const StepContext& s) { return s.image.width + s.image.height; }},
        sprayRow(ID_FILTER_OIL_PAINTING, "油絵", "油絵", 11,
                 [](StepContext& s) { s.image.OilPaint(spray(s).value1, spray(s).value2); }),
        // The labels of the two sliders swap between these two; the arguments do not.
        sprayRow(ID_FILTER_RANDOM_MOSAIC_HORIZONTAL, "ランダム（横）", "ランダム（横）", 12,
                 [](StepContext& s) { s.image.RandomRunsHorizontal(spray(s).value1, spray(s).value2); }),
        sprayRow(ID_FILTER_RANDOM_MOSAIC_VERTICAL, "ランダム（縦）", "ランダム（縦）", 13,
                 [](StepContext& s) { s.image.RandomRunsVertical(spray(s).value1, spray(s).value2); }),
        sprayRow(ID_FILTER_CUT_GLASS_HORIZONTAL, "カットガラス（水平）", "カットガラス（水平）", 14,
                 [](StepContext& s) { s.image.CutGlassHorizontal(spray(s).value1); }),
        sprayRow(ID_FILTER_CUT_GLASS_VERTICAL, "カットガラス（垂直）", "カットガラス（垂直）", 15,
                 [](StepContext& s) { s.image.CutGlassVertical(spray(s).value1); }),
        sprayRow(ID_FILTER_NOISE_FULL_COLOR, "全面カラー", "ノイズ（全面カラー）", 16,
                 [](StepContext& s) { s.image.NoiseFullColor(spray(s).value1); }),
        sprayRow(ID_FILTER_NOISE_FULL_GRAY, "全面グレー", "ノイズ（全面グレー）", 17,
                 [](StepContext& s) { s.image.NoiseFullGray(spray(s).value1); }),
        sprayRow(ID_FILTER_EDGE_BY_SHADE, "濃淡で描く", "エッジ（濃淡で描く）", 18,
                 [](StepContext& s) { s.image.EdgeByShade(spray(s).value1, spray(s).value2); }),
        sprayRow(ID_FILTER_EDGE_IN_COLOR, "指定色で描く", "エッジ（指定色で描く）", 19,
                 [](StepContext& s) { s.image.EdgeInColor(spray(s).value1, spray(s).drawColor); }),
        sprayRow(ID_FILTER_SAND_PAINTING_MONO_WHITE, "砂絵（単一色・白ベース）", "砂絵（単一色・白ベース）", 20,
                 [](StepContext& s) { s.image.SandPaintMonoWhite(spray(s).value1, spray(s).drawColor); }),
        sprayRow(ID_FILTER_SAND_PAINTING_MONO_BLACK, "砂絵（単一色・黒ベース）", "砂絵（単一色・黒ベース）", 21,
                 [](StepContext& s) { s.image.SandPaintMonoBlack(spray(s).value1, spray(s).drawColor); }),
        glowRow(ID_FILTER_PEARL, "パール", "パール", 22, &CQvImage::Pearl),
        glowRow(ID_FILTER_BLUR_HAZE, "もやをかける", "もやをかける", 23, &CQvImage::Haze),
        glowRow(ID_FILTER_BLUR_DULL, "くすませる", "くすませる", 24, &CQvImage::Dull),
        glowRow(ID_FILTER_OUTLINE_GLOW, "ほんのり光る", "ほんのり光る", 25, &CQvImage::SoftGlow),
        sprayRow(ID_FILTER_SPRAY_OUTLINE, "輪郭", "スプレー（輪郭）", 26,
                 [](StepContext& s) { s.image.SprayOutline(spray(s).value1, spray(s).value2); }),
        sprayRow(ID_FILTER_EDGE_IMAGE_COLOR, "カラーで描く", "エッジ（カラーで描く）", 27,
                 [](StepContext& s) { s.image.EdgeInImageColor(spray(s).value1); }),
        sprayRow(ID_FILTER_SPRAY_WHITE, "白く", "スプレー（白く）", 28,
                 [](StepContext& s) { s.image.SprayWhite(spray(s).value1); }),
    };
    // The caller receives the list by value, in the order written above.
    return rows;
}

} // namespace edit
