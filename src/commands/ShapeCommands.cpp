// The shape tile, blind and circle-pattern commands: six blinds, the button bevel, the
// random and regular shape mosaics and seven disc, sphere and honeycomb patterns. Every
// dialog lives until the picture is repainted.
#include "commands/EditCommand.h"

#include "dialogs/effects/BlindDlg.h"
#include "dialogs/effects/ButtonEffectDlg.h"
#include "dialogs/effects/CirclePatternDlg.h"
#include "dialogs/effects/PolygonTileDlg.h"
#include "dialogs/effects/RandomShapeDlg.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace edit {
namespace {

constexpr Variant kVariant = Variant::DialogAfterRepaint;

// A light slider's position in tenths, as a double.
double tenths(int position) { return double(position) * 0.1; }

// The blind dialog's members after OK.
const CBlindDlg& blind(const StepContext& s) { return s.dialogAs<CBlindDlg>(); }

// ----- random shapes

// The picture's size and the fineness range from its smaller side m: m / 25 .. m / 2.
void prepareRandomShapes(CRandomShapeDlg& d)
{
    const CQvImage* picture = g_pVelmoraDoc ? EditablePicture(*g_pVelmoraDoc) : nullptr;
    if (!picture)
        return;
    const int m = std::min(picture->width, picture->height);
    d.finenessMax = m / 2;
    d.finenessMin = m / 25;
    d.pictureWidth = picture->width;
    d.pictureHeight = picture->height;
}

// The counts the mosaic receives: f columns and f × height / width rows, each at least 1,
// since the fineness starts at 0 on a picture under 25 pixels and the rows are 0 on a
// picture much wider than high at a low fineness.
struct ShapeGrid {
    int columns, rows;
};

ShapeGrid shapeGrid(const StepContext& s)
{
    const int f = s.dialogAs<CRandomShapeDlg>().fineness;
    const int64_t down = s.image.width > 0 ? int64_t(f) * s.image.height / s.image.width : 0;
    return {std::max(f, 1), int(std::clamp<int64_t>(down, 1, INT_MAX))};
}

// Rows × columns + height, from the counts passed.
int shapeProgress(const StepContext& s)
{
    const ShapeGrid g = shapeGrid(s);
    return int(std::min<int64_t>(int64_t(g.rows) * g.columns + s.image.height, INT_MAX));
}

// ----- circle patterns

const CCirclePatternDlg& circles(const StepContext& s) { return s.dialogAs<CCirclePatternDlg>(); }

// The radius over the interval, both as doubles.
double ratioOf(const CCirclePatternDlg& d) { return double(d.radius) / double(d.interval); }

} // namespace

std::vector<EditCommand> ShapeCommands()
{
    return {
        // blinds
        {.id = res::ID_FILTER_BLIND_VERTICAL, .menuText = "縦方向", .label = "ブラインド（縦方向）",
         .dialog = dialogOf<CBlindDlg>(1),
         .run = [](StepContext& s) { s.image.BlindVertical(blind(s).blindWidth, tenths(blind(s).light1)); },
         .variant = kVariant},
        {.id = res::ID_FILTER_BLIND_HORIZONTAL, .menuText = "横方向", .label = "ブラインド（横方向）",
         .dialog = dialogOf<CBlindDlg>(0),
         .run = [](StepContext& s) { s.image.BlindHorizontal(blind(s).blindWidth, tenths(blind(s).light1)); },
         .variant = kVariant},
        // The half-width parenthesis of these two labels is what the history has always shown.
        {.id = res::ID_FILTER_BLIND_LEFT_DIAGONAL, .menuText = "左斜め", .label = "ブラインド（左斜め)",
         .dialog = dialogOf<CBlindDlg>(2),
         .run = [](StepContext& s) { s.image.BlindLeftDiagonal(blind(s).blindWidth, tenths(blind(s).light1)); },
         .variant = kVariant},
        {.id = res::ID_FILTER_BLIND_RIGHT_DIAGONAL, .menuText = "右斜め", .label = "ブラインド（右斜め)",
         .dialog = dialogOf<CBlindDlg>(3),
         .run = [](StepContext& s) { s.image.BlindRightDiagonal(blind(s).blindWidth, tenths(blind(s).light1)); },
         .variant = kVariant},
        {.id = res::ID_FILTER_BLIND_CROSS, .menuText = "縦横", .label = "ブラインド（縦横）",
         .dialog = dialogOf<CBlindDlg>(4),
         .run =
             [](StepContext& s) {
                 s.image.BlindCross(blind(s).blindWidth, tenths(blind(s).light1), tenths(blind(s).light2));
             },
         .variant = kVariant},
        {.id = res::ID_FILTER_BLIND_DOUBLE_DIAGONAL, .menuText = "両斜め", .label = "ブラインド（両斜め）",
         .dialog = dialogOf<CBlindDlg>(5),
         .run =
             [](StepContext& s) {
                 s.image.BlindDiagonalCross(blind(s).blindWidth, tenths(blind(s).light1), tenths(blind(s).light2));
             },
         .variant = kVariant},
        // button bevel
        {.id = res::ID_FILTER_BUTTON, .menuText = "ボタン", .label = "ボタン", .dialog = dialogOf<CButtonEffectDlg>(),
         .run =
             [](StepContext& s) {
                 const auto& d = s.dialogAs<CButtonEffectDlg>();
                 s.image.ButtonEffect(d.buttonHeight, d.lightLeftRight, d.lightTopBottom);
             },
         .variant = kVariant},
        // random shapes
        {.id = res::ID_FILTER_RANDOM_TRIANGLES, .menuText = "ランダムな三角形", .label = "ランダムな三角形",
         .dialog = dialogOf<CRandomShapeDlg>(0, prepareRandomShapes),
         .run =
             [](StepContext& s) {
                 const ShapeGrid g = shapeGrid(s);
                 s.image.RandomTriangleMosaic(g.columns, g.rows);
             },
         .variant = kVariant, .progressHigh = shapeProgress},
        {.id = res::ID_FILTER_RANDOM_QUADRILATERALS, .menuText = "ランダムな四角形", .label = "ランダムな四角形",
         .dialog = dialogOf<CRandomShapeDlg>(1, prepareRandomShapes),
         .run =
             [](StepContext& s) {
                 const ShapeGrid g = shapeGrid(s);
                 s.image.RandomQuadMosaic(g.columns, g.rows);
             },
         .variant = kVariant, .progressHigh = shapeProgress},
        // regular shapes
        {.id = res::ID_FILTER_TRIANGLE_TILES, .menuText = "正三角形", .label = "正三角形",
         .dialog = dialogOf<CPolygonTileDlg>(0),
         .run = [](StepContext& s) { s.image.TriangleMosaic(s.dialogAs<CPolygonTileDlg>().sideLength); },
         .variant = kVariant},
        {.id = res::ID_FILTER_DIAMOND_TILES, .menuText = "ひし形", .label = "ひし形",
         .dialog = dialogOf<CPolygonTileDlg>(1),
         .run = [](StepContext& s) { s.image.RhombusMosaic(s.dialogAs<CPolygonTileDlg>().sideLength); },
         .variant = kVariant},
        {.id = res::ID_FILTER_HEXAGON_TILES, .menuText = "正六角形", .label = "正六角形",
         .dialog = dialogOf<CPolygonTileDlg>(2),
         .run = [](StepContext& s) { s.image.HexagonMosaic(s.dialogAs<CPolygonTileDlg>().sideLength); },
         .variant = kVariant},
        // circle patterns: the shade goes before the brightness
        {.id = res::ID_FILTER_DISC, .menuText = "円板", .label = "円板", .dialog = dialogOf<CCirclePatternDlg>(0),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.DiscPattern(d.interval, ratioOf(d), d.backRed, d.backGreen, d.backBlue);
             },
         .variant = kVariant},
        {.id = res::ID_FILTER_SPHERE, .menuText = "球", .label = "球", .dialog = dialogOf<CCirclePatternDlg>(1),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.SpherePattern(d.interval, d.shade, d.brightness, ratioOf(d), d.backRed, d.backGreen,
                                       d.backBlue, d.lightPosition);
             },
         .variant = kVariant},
        {.id = res::ID_FILTER_RAISED_DISC, .menuText = "丸く盛上げる", .label = "丸く盛上げる",
         .dialog = dialogOf<CCirclePatternDlg>(3),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.RaisedRound(d.interval, d.shade, d.brightness, ratioOf(d));
             },
         .variant = kVariant},
        {.id = res::ID_FILTER_SPHERE_PATTERNED, .menuText = "柄入りの球", .label = "柄入りの球",
         .dialog = dialogOf<CCirclePatternDlg>(2),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.PatternedSphere(d.interval, d.shade, d.brightness, ratioOf(d), d.backRed, d.backGreen,
                                         d.backBlue, d.lightPosition);
             },
         .variant = kVariant},
        {.id = res::ID_FILTER_DISC_PATTERNED, .menuText = "柄入りの円板", .label = "柄入りの円板",
         .dialog = dialogOf<CCirclePatternDlg>(4),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.PatternedDisc(d.interval, ratioOf(d), d.backRed, d.backGreen, d.backBlue);
             },
         .variant = kVariant},
        // The honeycombs take the radius as their pitch, a fixed ratio and the central light.
        {.id = res::ID_FILTER_HONEYCOMB, .menuText = "蜂の巣", .label = "蜂の巣",
         .dialog = dialogOf<CCirclePatternDlg>(5),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.SpherePattern(d.radius, d.shade, d.brightness, 1.1, d.backRed, d.backGreen, d.backBlue, 0);
             },
         .variant = kVariant},
        {.id = res::ID_FILTER_HONEYCOMB_PATTERNED, .menuText = "柄入りの蜂の巣", .label = "柄入りの蜂の巣",
         .dialog = dialogOf<CCirclePatternDlg>(6),
         .run =
             [](StepContext& s) {
                 const auto& d = circles(s);
                 s.image.PatternedSphere(d.radius, d.shade, d.brightness, 1.1, d.backRed, d.backGreen, d.backBlue,
                                         0);
             },
         .variant = kVariant},
    };
}

} // namespace edit
