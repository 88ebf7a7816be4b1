#include "resources/FrameTemplates.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& BottomBarTemplate()
{
    static const DialogDef d{IDD_BOTTOM_BAR, nullptr, 778, 12, {
        {IDC_STATUS_TEXT, ControlKind::LeftText, "", 451, 2, 326, 8, 0},
        {IDC_PROGRESS, ControlKind::Progress, nullptr, 6, 0, 146, 12, cs::Smooth | cs::Hidden},
        {IDC_CELL_NAME, ControlKind::LeftText, "", 9, 1, 768, 8, 0},
    }};
    return d;
}

const DialogDef& TileListBarTemplate()
{
    // The sorted style never takes effect: every line goes in at an explicit position.
    static const DialogDef d{IDD_TILE_LIST_BAR, nullptr, 146, 284, {
        {IDC_TILE_LIST, ControlKind::ListBox, nullptr, 7, 7, 132, 215, cs::Notify | cs::NoIntegralHeight | cs::Sort | cs::Border},
    }};
    return d;
}

} // namespace res
