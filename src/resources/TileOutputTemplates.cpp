/*
 * Describes the dialog that asks for the top and bottom rows to correct and save during automatic
 * tile saving.
 */
#include "resources/TileOutputTemplates.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& RowRangeTemplate()
{
    using K = ControlKind;
    // The two text lines and the hint carry no text of their own here. The group box is listed
    // after the edits, yet by coordinates it still encloses them, spanning y 34 to 88.
    static const DialogDef d{IDD_ROW_RANGE, "行範囲指定", 200, 142, {
        {-1, K::LeftText, "一番上の行が0行です。", 12, 8, 176, 9, 0},
        {IDC_ROW_RANGE_TEXT, K::LeftText, nullptr, 12, 20, 176, 9, 0},
        {-1, K::LeftText, "最上行", 24, 50, 36, 9, 0},
        {IDC_ROW_RANGE_TOP, K::Edit, nullptr, 64, 48, 50, 13, cs::AlignRight | cs::AutoHScroll},
        {-1, K::LeftText, "最下行", 24, 68, 36, 9, 0},
        {IDC_ROW_RANGE_BOTTOM, K::Edit, nullptr, 64, 66, 50, 13, cs::AlignRight | cs::AutoHScroll},
        {-1, K::GroupBox, "補正して保存する行範囲を指定", 10, 34, 180, 54, cs::Group},
        {IDC_ROW_RANGE_HINT, K::LeftText, nullptr, 12, 96, 176, 9, 0},
        {1, K::DefPushButton, "OK", 36, 116, 55, 16, cs::Group},
        {2, K::PushButton, "ｷｬﾝｾﾙ", 108, 116, 55, 16, 0},
    }};
    return d;
}

} // namespace res
