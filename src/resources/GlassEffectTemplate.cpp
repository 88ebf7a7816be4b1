/*
 * Defines the glass-effect dialog table: preview and navigator panes, two label, slider and edit
 * rows, and a group box with three shape radios. The table is built once as a static and returned
 * by reference.
 */
#include "resources/GlassEffectTemplate.h"

#include "resources/Ids.h"

namespace res {

namespace {
using K = ControlKind;
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
} // namespace

const DialogDef& GlassEffectTemplate()
{
    // The radio group starts at IDC_GL_TRIANGLE, the only radio with cs::Group. Its consecutive
    // ids 1059 to 1061 sit inside the group box, which spans y 183 to 214.
    static const DialogDef def{
        IDD_GLASS_EFFECT, "ガラス効果", 331, 221,
        {
            {1, K::DefPushButton, "OK", 214, 200, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 274, 200, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 169, 171, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 191, 7, 133, 115, cs::Black},
            {-1, K::LeftText, "幅", 191, 133, 18, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 209, 130, 88, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 299, 130, 25, 14, VALUE},
            {-1, K::LeftText, "長さ", 191, 153, 18, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 209, 150, 88, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 299, 150, 25, 14, VALUE},
            {-1, K::GroupBox, "形状", 7, 183, 169, 31, 0},
            {IDC_GL_TRIANGLE, K::RadioButton, "三角形", 15, 197, 46, 10, cs::Group},
            {IDC_GL_RHOMBUS, K::RadioButton, "ひし形", 70, 197, 46, 10, 0},
            {IDC_GL_HEXAGON, K::RadioButton, "六角形", 125, 197, 46, 10, 0},
        },
    };
    return def;
}

} // namespace res
