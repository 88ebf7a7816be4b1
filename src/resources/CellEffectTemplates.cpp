/*
 * Defines the templates of three effect dialogs that share one top layout. The preview and
 * navigator panes come from helpers in the anonymous namespace, so all three dialogs place them
 * identically. Each template then adds its own slider rows below, with read-only value edits. Each
 * function builds its DialogDef once as a static on the first call and returns a reference to it.
 */
#include "resources/CellEffectTemplates.h"

#include "resources/Ids.h"

namespace res {

namespace {

using K = ControlKind;
// The value edits only display a slider's number, and right alignment keeps the digits lined up
// from row to row.
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;

// The preview pane and the navigator side by side at the top.
ControlDef previewPane() { return {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 107, 115, cs::Black}; }
// Both panes are 115 high from y 7, so they end at y 122; every template in this file starts its
// own controls at y 127 or lower.
ControlDef navigatorPane() { return {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 121, 7, 130, 115, cs::Black}; }

} // namespace

// The centre-point sliders start at x 29 instead of 43, which leaves room for a label at each end,
// the right one at x 202. The fourth row's edit is IDC_VALUE_EDIT5, not 4.
const DialogDef& PyramidTemplate()
{
    static const DialogDef def{
        IDD_PYRAMID, "四角錘", 258, 246,
        {
            {1, K::DefPushButton, "OK", 142, 225, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 201, 225, 50, 14, 0},
            previewPane(),
            navigatorPane(),
            {-1, K::GroupBox, "ブロックサイズ", 7, 127, 244, 46, 0},
            {-1, K::LeftText, "幅", 15, 141, 26, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 43, 138, 170, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 219, 138, 24, 14, VALUE},
            {-1, K::LeftText, "長さ", 15, 157, 26, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 43, 154, 170, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 219, 154, 24, 14, VALUE},
            {-1, K::GroupBox, "中心点", 7, 176, 244, 46, 0},
            {-1, K::LeftText, "左", 15, 190, 12, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 29, 187, 170, 14, cs::TicksBoth},
            {-1, K::LeftText, "右", 202, 190, 12, 8, 0},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 219, 187, 24, 14, VALUE},
            {-1, K::LeftText, "下", 15, 206, 12, 8, 0},
            {IDC_SLIDER4, K::Slider, "Slider4", 29, 203, 170, 14, cs::TicksBoth},
            {-1, K::LeftText, "上", 202, 206, 12, 8, 0},
            {IDC_VALUE_EDIT5, K::Edit, nullptr, 219, 203, 24, 14, VALUE},
        },
    };
    return def;
}

// Only two rows here; the sliders run 176 units from x 41 to 217, ending just left of the value
// edits at x 221.
const DialogDef& CircleMosaicTemplate()
{
    static const DialogDef def{
        IDD_CIRCLE_MOSAIC, "円形", 258, 186,
        {
            {1, K::DefPushButton, "OK", 142, 165, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 201, 165, 50, 14, 0},
            previewPane(),
            navigatorPane(),
            {-1, K::LeftText, "半径", 9, 133, 30, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 41, 130, 176, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 221, 130, 30, 14, VALUE},
            {-1, K::LeftText, "四角さ", 9, 149, 30, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 41, 146, 176, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 221, 146, 30, 14, VALUE},
        },
    };
    return def;
}

// The sliders here are 120 wide and end at x 161, leaving the right side of the rows for the
// overlap group at x 195. Its two radio buttons begin with the Group style on the single button.
const DialogDef& BeadsTemplate()
{
    static const DialogDef def{
        IDD_BEADS, "ビーズ", 258, 218,
        {
            {1, K::DefPushButton, "OK", 142, 197, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 201, 197, 50, 14, 0},
            previewPane(),
            navigatorPane(),
            {-1, K::LeftText, "半径", 9, 133, 30, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 41, 130, 120, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 163, 130, 24, 14, VALUE},
            {-1, K::LeftText, "光源", 9, 149, 30, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 41, 146, 120, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 163, 146, 24, 14, VALUE},
            {-1, K::LeftText, "陰影", 9, 165, 30, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 41, 162, 120, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 163, 162, 24, 14, VALUE},
            {-1, K::LeftText, "四角さ", 9, 181, 30, 8, 0},
            {IDC_SLIDER4, K::Slider, "Slider4", 41, 178, 120, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT5, K::Edit, nullptr, 163, 178, 24, 14, VALUE},
            {-1, K::GroupBox, "重なり", 195, 127, 56, 48, 0},
            {IDC_BD_SINGLE, K::RadioButton, "シングル", 202, 142, 46, 10, cs::Group},
            {IDC_BD_DOUBLE, K::RadioButton, "ダブル", 202, 157, 46, 10, 0},
        },
    };
    return def;
}

} // namespace res
