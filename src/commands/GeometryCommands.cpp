// The commands that move the picture's pixels or change its size: flips, turns, resizing,
// clean reduction, half flips, reduced-image tilings and the rolls about a cylinder.
// Every command that changes the width or height repaints the whole view after the zoom
// and scroll sizes have followed the new size.
#include "commands/EditCommand.h"

#include "commands/RollArguments.h"
#include "dialogs/tone/ReducedImageDlg.h"
#include "dialogs/tone/ResizeDlg.h"
#include "dialogs/tone/RollDlg.h"
#include "dialogs/tone/SmoothReduceDlg.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

namespace edit {
namespace {

// The size dialogs open on the picture's own size. The frame has found the picture before
// it creates any dialog, so the published document holds it.
template <class Dlg>
void startAtPictureSize(Dlg& dlg)
{
    const CQvImage* picture = g_pVelmoraDoc ? EditablePicture(*g_pVelmoraDoc) : nullptr;
    if (!picture)
        return;
    dlg.newWidth = picture->width;
    dlg.newHeight = picture->height;
}

// Taken before the turn exchanges them.
int widthPlusHeight(const StepContext& s) { return s.image.width + s.image.height; }

// The new picture's rows, twice.
template <class Dlg>
int twiceNewHeight(const StepContext& s)
{
    return 2 * s.dialogAs<Dlg>().newHeight;
}

// Twice the height of the picture that the vertical roll produces.
int verticalRollRange(const StepContext& s) { return 4 * int(s.image.height / 6.28318530717958); }

} // namespace

std::vector<EditCommand> GeometryCommands()
{
    return {
        {.id = res::ID_EDIT_FLIP_HORIZONTAL, .menuText = "水平方向に反転", .label = "水平方向に反転",
         .run = [](StepContext& s) { s.image.FlipHorizontal(); }},
        {.id = res::ID_EDIT_FLIP_VERTICAL, .menuText = "垂直方向に反転", .label = "垂直方向に反転",
         .run = [](StepContext& s) { s.image.FlipVertical(); }},
        {.id = res::ID_EDIT_FLIP_BOTH, .menuText = "水平・垂直に反転", .label = "水平・垂直に反転",
         .run = [](StepContext& s) { s.image.FlipBoth(); }},
        {.id = res::ID_EDIT_ROTATE_CLOCKWISE, .menuText = "時計回りに90度回転", .label = "時計回りに90度回転",
         .run = [](StepContext& s) { s.image.Rotate90CW(); }, .variant = Variant::SizeChange,
         .progressHigh = widthPlusHeight},
        {.id = res::ID_EDIT_ROTATE_COUNTERCLOCKWISE, .menuText = "反時計回りに90度回転",
         .label = "反時計回りに90度回転", .run = [](StepContext& s) { s.image.Rotate90CCW(); },
         .variant = Variant::SizeChange, .progressHigh = widthPlusHeight},
        // The size stays, so only the picture's rectangle repaints.
        {.id = res::ID_EDIT_ROTATE_180, .menuText = "180度回転", .label = "180度回転",
         .run = [](StepContext& s) { s.image.Rotate180(); }},
        {.id = res::ID_EDIT_RESIZE, .menuText = "拡大・縮小", .label = "拡大・縮小",
         .dialog = dialogOf<CResizeDlg>(0, startAtPictureSize<CResizeDlg>),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CResizeDlg>();
             if (d.interpolation == 0)
                 s.image.ResizeNearest(d.newWidth, d.newHeight);
             else
                 s.image.ResizeBilinear(d.newWidth, d.newHeight);
         },
         .variant = Variant::SizeChange, .progressHigh = twiceNewHeight<CResizeDlg>},
        // The colour to leave out goes along whether or not its box is ticked: white unless
        // the user picked another.
        {.id = res::ID_EDIT_REDUCE_CLEAN, .menuText = "綺麗に縮小", .label = "綺麗に縮小",
         .dialog = dialogOf<CSmoothReduceDlg>(-1, startAtPictureSize<CSmoothReduceDlg>),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CSmoothReduceDlg>();
             s.image.ShrinkAreaAverage(d.newWidth, d.newHeight, d.ignoreColor);
         },
         .variant = Variant::SizeChange, .progressHigh = twiceNewHeight<CSmoothReduceDlg>},
        {.id = res::ID_EDIT_HALF_FLIP_HORIZONTAL, .menuText = "水平に半分を反転", .label = "水平に半分を反転",
         .run = [](StepContext& s) { s.image.FlipHalfHorizontal(); }},
        {.id = res::ID_EDIT_HALF_FLIP_VERTICAL, .menuText = "垂直に半分を反転", .label = "垂直に半分を反転",
         .run = [](StepContext& s) { s.image.FlipHalfVertical(); }},
        {.id = res::ID_EDIT_HALF_FLIP_BOTH, .menuText = "水平・垂直に半分を反転", .label = "水平・垂直に半分を反転",
         .run = [](StepContext& s) { s.image.FlipHalfBoth(); }},
        // The mode only names the tiling in the dialog's caption.
        {.id = res::ID_EDIT_TILE_WOVEN, .menuText = "縮小画像（織り込む）", .label = "縮小画像（織り込む）",
         .dialog = dialogOf<CReducedImageDlg>(1),
         .run = [](StepContext& s) { s.image.ReducedTilesWoven(s.dialogAs<CReducedImageDlg>().divisor); }},
        {.id = res::ID_EDIT_TILE_TRANSLUCENT, .menuText = "縮小画像（半透明）", .label = "縮小画像（半透明）",
         .dialog = dialogOf<CReducedImageDlg>(2),
         .run = [](StepContext& s) { s.image.ReducedTilesTranslucent(s.dialogAs<CReducedImageDlg>().divisor); }},
        {.id = res::ID_EDIT_TILE_KALEIDOSCOPE, .menuText = "縮小画像（万華鏡）", .label = "縮小画像（万華鏡）",
         .dialog = dialogOf<CReducedImageDlg>(3),
         .run = [](StepContext& s) { s.image.ReducedTilesKaleidoscope(s.dialogAs<CReducedImageDlg>().divisor); }},
        // The rolls measure shading and start on the extent they wrap, before the roll.
        {.id = res::ID_FILTER_ROLL_HORIZONTAL, .menuText = "ロール（水平）", .label = "ロール（水平）",
         .dialog = dialogOf<CRollDlg>(1),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CRollDlg>();
             const RollArguments a = rollArguments(d.shade, d.angle, s.image.width);
             s.image.RollHorizontal(a.shading, a.start);
         },
         .variant = Variant::SizeChange},
        {.id = res::ID_FILTER_ROLL_VERTICAL, .menuText = "ロール（垂直）", .label = "ロール（垂直）",
         .dialog = dialogOf<CRollDlg>(2),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CRollDlg>();
             const RollArguments a = rollArguments(d.shade, d.angle, s.image.height);
             s.image.RollVertical(a.shading, a.start);
         },
         .variant = Variant::SizeChange, .progressHigh = verticalRollRange},
    };
}

} // namespace edit
