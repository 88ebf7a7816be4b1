/*
 * Builds the four light-diffusion dialog tables from one shared routine. Each public function
 * passes build a Layout of coordinates and a list of SliderRow entries. build lays out the buttons
 * and the two picture panes, then one label, slider and edit row per entry, then a preview check
 * box, a hidden progress bar and a fixed text. Each table is built on the first call and kept for
 * the rest of the program.
 */
#include "resources/DiffuseLightTemplates.h"

#include "resources/Ids.h"

#include <cstddef>
#include <vector>

namespace res {
namespace {

using K = ControlKind;
// Value edits only echo their slider: they are read-only and right-aligned.
constexpr unsigned kValue = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
constexpr const char* kWarning = "このフィルタは条件により処理時間が非常に長くかかる場合があります。\n"
                                 "プレビューに要する時間から類推し、注意して実行してください。";

// One parameter row: the slider id, the id of the edit that echoes it, and the label's text and
// width in dialog units.
struct SliderRow {
    int slider, edit;
    const char* label;
    int labelWidth;
};

// The templates below fill this positionally, so member order matters. For the cloud dialog, 263
// and 229 are cx and cy, and 107 and 115 are the preview pane's size.
struct Layout {
    int id;
    const char* caption;
    int cx, cy;
    int paneW, paneH;
    int navX;
    int sliderX, labelX, editX;
    // build reads rowsY[i] for every row, so this needs at least as many entries as the row list.
    std::vector<int> rowsY;
    int checkY, barX, barW;
    // Only the fixed text's height varies; build sets its x to 12, its y to 162 and its width to
    // 91.
    int warningH;
    int okX, cancelX, buttonsY;
};

DialogDef build(const Layout& l, const std::vector<SliderRow>& rows)
{
    DialogDef def{l.id, l.caption, l.cx, l.cy, {}};
    auto& c = def.controls;
    c.push_back({1, K::DefPushButton, "OK", l.okX, l.buttonsY, 50, 14, 0});
    c.push_back({2, K::PushButton, "ｷｬﾝｾﾙ", l.cancelX, l.buttonsY, 50, 14, 0});
    c.push_back({IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, l.paneW, l.paneH, cs::Black});
    c.push_back({IDC_NAVIGATOR_PANE, K::Pane, nullptr, l.navX, 7, 130, 115, cs::Black});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = l.rowsY[i];
        c.push_back({-1, K::LeftText, rows[i].label, l.labelX, y, rows[i].labelWidth, 8, 0});
        // Every slider is 84 wide. In the cloud dialog a slider at x 146 ends at 230, three units
        // before its edit at 233, and its label starts at 123.
        c.push_back({rows[i].slider, K::Slider, "Slider1", l.sliderX, y, 84, 14, cs::TicksBoth});
        c.push_back({rows[i].edit, K::Edit, nullptr, l.editX, y, 23, 14, kValue});
    }
    c.push_back({IDC_PREVIEW_CHECK, K::CheckBox, "プレビュー", 7, l.checkY, 46, 10, 0});
    // In the cloud dialog, checkY is 137 and barX is 54, so the bar shares the check box's line
    // and starts just right of it (7 + 46 = 53).
    c.push_back({IDC_PROGRESS, K::Progress, nullptr, l.barX, l.checkY, l.barW, 7, cs::Smooth | cs::Hidden});
    c.push_back({-1, K::LeftText, kWarning, 12, 162, 91, l.warningH, 0});
    return def;
}

} // namespace

const DialogDef& DiffuseCloudTemplate()
{
    // This is a static local, built on the first call only; every later call returns the same
    // table.
    static const DialogDef def = build(
        {IDD_DIFFUSE_CLOUD, "クラウド", 263, 229, 107, 115, 126, 146, 123, 233, {139, 163}, 137, 54, 58, 56, 149,
         206, 208},
        {{IDC_SLIDER1, IDC_VALUE_EDIT1, "半径", 15}, {IDC_SLIDER2, IDC_VALUE_EDIT2, "閾値", 15}});
    return def;
}

const DialogDef& DiffuseLineTemplate()
{
    static const DialogDef def = build(
        {IDD_DIFFUSE_LINE, "ライン", 254, 244, 102, 116, 117, 138, 115, 224, {139, 163, 185}, 133, 54, 53, 68, 142,
         197, 222},
        {{IDC_SLIDER1, IDC_VALUE_EDIT1, "半径", 15},
         {IDC_SLIDER2, IDC_VALUE_EDIT2, "角度", 15},
         {IDC_SLIDER3, IDC_VALUE_EDIT3, "閾値", 15}});
    return def;
}

const DialogDef& DiffuseCrossTemplate()
{
    // The fourth row pairs IDC_SLIDER4 with IDC_VALUE_EDIT5 rather than IDC_VALUE_EDIT4, following
    // the pairing in Ids.h.
    static const DialogDef def = build(
        {IDD_DIFFUSE_CROSS, "クロス", 251, 254, 98, 116, 115, 136, 113, 222, {142, 162, 181, 200}, 135, 55, 49, 68,
         138, 195, 233},
        {{IDC_SLIDER1, IDC_VALUE_EDIT1, "半径", 15},
         {IDC_SLIDER2, IDC_VALUE_EDIT2, "角度１", 19},
         {IDC_SLIDER3, IDC_VALUE_EDIT3, "角度２", 19},
         {IDC_SLIDER4, IDC_VALUE_EDIT5, "閾値", 15}});
    return def;
}

const DialogDef& DiffuseSnowTemplate()
{
    static const DialogDef def = build(
        {IDD_DIFFUSE_SNOW, "スノー", 254, 270, 99, 115, 117, 138, 115, 224, {142, 162, 181, 200, 219}, 129, 55, 48,
         68, 138, 196, 249},
        {{IDC_SLIDER1, IDC_VALUE_EDIT1, "半径", 15},
         {IDC_SLIDER2, IDC_VALUE_EDIT2, "角度１", 19},
         {IDC_SLIDER3, IDC_VALUE_EDIT3, "角度２", 19},
         {IDC_SLIDER4, IDC_VALUE_EDIT5, "角度３", 19},
         {IDC_SLIDER5, IDC_VALUE_EDIT6, "閾値", 15}});
    return def;
}

} // namespace res
