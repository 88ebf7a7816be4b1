// The two-colour gradations and the fade-outs, all on the two-colour dialog in a mode of
// their own. A gradation runs its white-base or black-base method as the dialog's base
// choice says; every method takes the dialog's right colour first, then the left one,
// then any point of the shape and the bias.
#include "commands/EditCommand.h"

#include "dialogs/tone/TwoColorDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

#include <cstdint>

namespace edit {
namespace {

using PlainMethod = void (CQvImage::*)(uint32_t, uint32_t, double);
using PointMethod = void (CQvImage::*)(uint32_t, uint32_t, int32_t, int32_t, double);

// Where a shape is anchored: a pixel of the picture as stored (y counts from the bottom
// row), worked out from the size at the call.
enum class Anchor { Centre, BottomRight, TopRight, BottomLeft, TopLeft };

struct Point {
    int32_t x, y;
};

Point anchorPoint(Anchor anchor, int width, int height)
{
    switch (anchor) {
    case Anchor::Centre: return {width / 2, height / 2};
    case Anchor::BottomRight: return {width - 1, 0};
    case Anchor::TopRight: return {width - 1, height - 1};
    case Anchor::BottomLeft: return {0, 0};
    case Anchor::TopLeft: return {0, height - 1};
    }
    return {0, 0};
}

constexpr const char* kGradationLabel = "グラデーション";
constexpr const char* kFadeLabel = "フェードアウト";

// The dialog is deleted after the repaint.
constexpr Variant kVariant = Variant::DialogAfterRepaint;

EditCommand gradation(int id, const char* menuText, int mode, PlainMethod white, PlainMethod black)
{
    return {.id = id, .menuText = menuText, .label = kGradationLabel, .dialog = dialogOf<CTwoColorDlg>(mode),
            .run = [white, black](StepContext& s) {
                const auto& d = s.dialogAs<CTwoColorDlg>();
                (s.image.*(d.base == 1 ? black : white))(d.color2, d.color1, d.bias);
            },
            .variant = kVariant};
}

EditCommand gradation(int id, const char* menuText, int mode, Anchor anchor, PointMethod white, PointMethod black)
{
    return {.id = id, .menuText = menuText, .label = kGradationLabel, .dialog = dialogOf<CTwoColorDlg>(mode),
            .run = [anchor, white, black](StepContext& s) {
                const auto& d = s.dialogAs<CTwoColorDlg>();
                const Point p = anchorPoint(anchor, s.image.width, s.image.height);
                (s.image.*(d.base == 1 ? black : white))(d.color2, d.color1, p.x, p.y, d.bias);
            },
            .variant = kVariant};
}

// The fades hide the left colour but still pass it.
EditCommand fade(int id, const char* menuText, int mode, PlainMethod method)
{
    return {.id = id, .menuText = menuText, .label = kFadeLabel, .dialog = dialogOf<CTwoColorDlg>(mode),
            .run = [method](StepContext& s) {
                const auto& d = s.dialogAs<CTwoColorDlg>();
                (s.image.*method)(d.color2, d.color1, d.bias);
            },
            .variant = kVariant};
}

EditCommand fade(int id, const char* menuText, int mode, Anchor anchor, PointMethod method)
{
    return {.id = id, .menuText = menuText, .label = kFadeLabel, .dialog = dialogOf<CTwoColorDlg>(mode),
            .run = [anchor, method](StepContext& s) {
                const auto& d = s.dialogAs<CTwoColorDlg>();
                const Point p = anchorPoint(anchor, s.image.width, s.image.height);
                (s.image.*method)(d.color2, d.color1, p.x, p.y, d.bias);
            },
            .variant = kVariant};
}

} // namespace

std::vector<EditCommand> GradationCommands()
{
    using Q = CQvImage;
    // The modes follow the dialog's table of captions, not the menu's order.
    return {
        gradation(res::ID_GRADATION_LEFT_TO_RIGHT, "左から右へ", 2, &Q::GradientLeftRightWhite,
                  &Q::GradientLeftRightBlack),
        gradation(res::ID_GRADATION_TOP_TO_BOTTOM, "上から下へ", 3, &Q::GradientTopBottomWhite,
                  &Q::GradientTopBottomBlack),
        gradation(res::ID_GRADATION_CENTER_TO_SIDES, "中心から左右へ", 7, Anchor::Centre,
                  &Q::GradientCenterSidesWhite, &Q::GradientCenterSidesBlack),
        gradation(res::ID_GRADATION_CENTER_TO_TOP_BOTTOM, "中心から上下へ", 8, Anchor::Centre,
                  &Q::GradientCenterUpDownWhite, &Q::GradientCenterUpDownBlack),
        gradation(res::ID_GRADATION_CENTER_TO_RIM, "中心から円周へ", 4, Anchor::Centre, &Q::GradientCircleWhite,
                  &Q::GradientCircleBlack),
        gradation(res::ID_GRADATION_CENTER_TO_ALL_SIDES, "中心から上下左右へ", 15, Anchor::Centre,
                  &Q::GradientCornerWhite, &Q::GradientCornerBlack),
        gradation(res::ID_GRADATION_CIRCLE_BOTTOM_RIGHT, "右下中心の円", 5, Anchor::BottomRight,
                  &Q::GradientCircleWhite, &Q::GradientCircleBlack),
        gradation(res::ID_GRADATION_CIRCLE_TOP_RIGHT, "右上中心の円", 9, Anchor::TopRight, &Q::GradientCircleWhite,
                  &Q::GradientCircleBlack),
        gradation(res::ID_GRADATION_CIRCLE_BOTTOM_LEFT, "左下中心の円", 6, Anchor::BottomLeft,
                  &Q::GradientCircleWhite, &Q::GradientCircleBlack),
        gradation(res::ID_GRADATION_CIRCLE_TOP_LEFT, "左上中心の円", 10, Anchor::TopLeft, &Q::GradientCircleWhite,
                  &Q::GradientCircleBlack),
        gradation(res::ID_GRADATION_FROM_BOTTOM_RIGHT, "右下から上と左へ", 11, Anchor::BottomRight,
                  &Q::GradientCornerWhite, &Q::GradientCornerBlack),
        gradation(res::ID_GRADATION_FROM_TOP_RIGHT, "右上から下と左へ", 12, Anchor::TopRight,
                  &Q::GradientCornerWhite, &Q::GradientCornerBlack),
        gradation(res::ID_GRADATION_FROM_BOTTOM_LEFT, "左下から上と右へ", 13, Anchor::BottomLeft,
                  &Q::GradientCornerWhite, &Q::GradientCornerBlack),
        gradation(res::ID_GRADATION_FROM_TOP_LEFT, "左上から下と右へ", 14, Anchor::TopLeft, &Q::GradientCornerWhite,
                  &Q::GradientCornerBlack),
        fade(res::ID_FADE_RIGHT, "右へ", 19, &Q::FadeOutRight),
        fade(res::ID_FADE_LEFT, "左へ", 22, &Q::FadeOutLeft),
        fade(res::ID_FADE_UP, "上へ", 23, &Q::FadeOutUp),
        fade(res::ID_FADE_DOWN, "下へ", 20, &Q::FadeOutDown),
        fade(res::ID_FADE_RIM, "円周へ", 21, Anchor::Centre, &Q::FadeOutCircle),
    };
}

} // namespace edit
