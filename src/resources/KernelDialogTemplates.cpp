/*
 * Holds the dialog layouts for four filters: blur, unsharp mask, custom filter and directional
 * shake. Each function builds its DialogDef once in a function-local static and hands out a const
 * reference. Every layout has a preview pane, a navigator pane, a progress bar created hidden, and
 * OK and cancel buttons with ids 1 and 2. The slider value edits share one style defined in this
 * file.
 */
#include "resources/KernelDialogTemplates.h"

#include "resources/Ids.h"

namespace res {
namespace {

using K = ControlKind;
// Read-only, right-aligned style for the value edits. It sits in the unnamed namespace, so it is
// visible only in this file.
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;

} // namespace

// A single slider row with its value edit. The progress bar and the IDC_UNUSED_SLIDER1 slider are
// created hidden.
const DialogDef& BlurTemplate()
{
    // The caption is replaced per mode.
    static const DialogDef def{
        IDD_BLUR, "ぼかし", 309, 235,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 176, 187, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 191, 7, 111, 106, cs::Black},
            {-1, K::LeftText, "強度", 7, 220, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 26, 214, 130, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 160, 214, 22, 14, VALUE},
            {1, K::DefPushButton, "OK", 194, 214, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 252, 214, 50, 14, 0},
            {IDC_PROGRESS, K::Progress, nullptr, 84, 27, 150, 8, cs::Smooth | cs::Hidden},
            {IDC_UNUSED_SLIDER1, K::Slider, "Slider1", 149, 44, 72, 15, cs::Hidden},
        },
    };
    return def;
}

// Two slider rows whose labels have their own ids, IDC_LABEL2 above IDC_LABEL1, so their text can
// be set at run time. The progress bar and two further sliders start hidden.
const DialogDef& UnsharpMaskTemplate()
{
    // The caption and both labels are replaced per mode.
    static const DialogDef def{
        IDD_UNSHARP_MASK, "アンシャープマスク", 319, 200,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 140, 114, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 163, 7, 147, 141, cs::Black},
            {IDC_LABEL2, K::LeftText, "半径", 7, 136, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 30, 136, 90, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 123, 136, 23, 14, VALUE},
            {IDC_LABEL1, K::LeftText, "明るさ", 7, 161, 19, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 30, 161, 90, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 123, 161, 23, 14, VALUE},
            {1, K::DefPushButton, "OK", 188, 179, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 246, 179, 50, 14, 0},
            {IDC_PROGRESS, K::Progress, nullptr, 152, 14, 150, 8, cs::Smooth | cs::Hidden},
            {IDC_UNUSED_SLIDER1, K::Slider, "Slider1", 181, 63, 100, 15, cs::Hidden},
            {IDC_UNUSED_SLIDER3, K::Slider, "Slider1", 182, 83, 100, 15, cs::Hidden},
        },
    };
    return def;
}

const DialogDef& CustomFilterTemplate()
{
    // An immediately invoked lambda builds the definition because the 121-edit grid comes from
    // loops rather than a written list. C++ initializes the static only once, even if the first
    // calls run concurrently.
    static const DialogDef def = [] {
        // The weight edit at row r, column c takes the id kCustomFilterWeightIds[r * 11 + c] and
        // sits at x 20 + 25c, y 22 + 20r. For example, row 2, column 3 uses index 25 and sits at
        // 95, 62. The last cell, index 120, starts at x 270 and with width 21 reaches 291, inside
        // the group box that ends at 306.
        DialogDef d{IDD_CUSTOM_FILTER, "カスタムフィルタ", 447, 293, {}};
        // The grid as the picture is seen: the top row weights the row above the pixel.
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 11; ++c)
                d.controls.push_back({kCustomFilterWeightIds[r * 11 + c], K::Edit, nullptr, 20 + 25 * c,
                                      22 + 20 * r, 21, 14, cs::AlignRight | cs::AutoHScroll});
        // These controls are appended after the grid, so the 121 weight edits come first in the
        // control list.
        const ControlDef rest[] = {
            {-1, K::GroupBox, nullptr, 7, 7, 299, 269, 0},
            {-1, K::LeftText, "重み係数", 24, 250, 28, 8, 0},
            {IDC_CF_COEFFICIENT, K::Edit, nullptr, 55, 248, 40, 14, cs::AlignRight | cs::AutoHScroll},
            {IDC_CF_RESET, K::PushButton, "リセット", 133, 248, 50, 14, 0},
            {IDC_PREVIEW_CHECK, K::CheckBox, "プレビュー", 193, 251, 46, 10, 0},
            {IDC_CF_NAVIGATOR_PANE, K::Pane, nullptr, 322, 7, 118, 116, cs::Black},
            {IDC_CF_PREVIEW_PANE, K::Pane, nullptr, 323, 132, 117, 95, cs::Black},
            {IDC_PROGRESS, K::Progress, nullptr, 165, 179, 140, 8, cs::Smooth | cs::Hidden},
            {1, K::DefPushButton, "OK", 326, 264, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 390, 264, 50, 14, 0},
        };
        d.controls.insert(d.controls.end(), std::begin(rest), std::end(rest));
        return d;
    }();
    return def;
}

// The six direction radios are listed in an order that differs from their positions on screen.
// Only the first one carries cs::Group.
const DialogDef& DirectionalShakeTemplate()
{
    // The group box lies among the radios without starting a group: the six are one group.
    static const DialogDef def{
        IDD_DIRECTIONAL_SHAKE, "ぶれ", 294, 185,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 124, 115, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 147, 7, 138, 134, cs::Black},
            {IDC_DS_HORIZONTAL, K::RadioButton, "水平", 13, 142, 30, 10, cs::Group},
            {IDC_DS_VERTICAL, K::RadioButton, "垂直", 12, 161, 30, 10, 0},
            {IDC_DS_RIGHT_SLANT, K::RadioButton, "右斜め", 48, 161, 37, 10, 0},
            {IDC_DS_LEFT_SLANT, K::RadioButton, "左斜め", 48, 141, 37, 10, 0},
            {IDC_DS_FOUR_UPRIGHT, K::RadioButton, "縦横四方", 88, 141, 43, 10, 0},
            {-1, K::GroupBox, "方向", 7, 125, 125, 53, 0},
            {IDC_DS_FOUR_SLANT, K::RadioButton, "斜め四方", 87, 161, 38, 10, 0},
            {1, K::DefPushButton, "OK", 179, 164, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 235, 164, 50, 14, 0},
            {IDC_PROGRESS, K::Progress, nullptr, 7, 170, 150, 8, cs::Smooth | cs::Hidden},
        },
    };
    // Returns a reference to the static, which stays valid for the rest of the program.
    return def;
}

} // namespace res
