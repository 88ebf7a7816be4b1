// Resources that name commands but that no code loads: menu 206 and tool bars 128, 183
// and 203. Their commands are bound in the command maps all the same.
#include "resources/Ids.h"
#include "resources/Menus.h"

namespace res {
namespace {

using K = MenuItem::Kind;

MenuItem cmd(int id, const char* text) { return {K::Command, id, text, {}}; }
MenuItem sep() { return {K::Separator, 0, nullptr, {}}; }
MenuItem popup(const char* text, std::vector<MenuItem> items) { return {K::Popup, 0, text, std::move(items)}; }

} // namespace

const MenuDef& EditMenu()
{
    static const MenuDef m{IDR_EDIT_MENU, {
        popup("dummy", {
            cmd(ID_VIEW_FULL_SCREEN, "全画面表示"),
            cmd(ID_VIEW_TOGGLE_REBAR, "ツールバー"),
            cmd(ID_VIEW_TOGGLE_BOTTOM_BAR, "ステータスバー"),
            cmd(ID_VIEW_TOGGLE_TILE_LIST_BAR, "履歴リスト"),
            sep(),
            cmd(ID_HELP_MANUAL, "操作マニュアル"),
        }),
    }};
    return m;
}

const ToolBarDef* FindToolBar(int id)
{
    static const ToolBarDef toolBar128{IDR_TOOLBAR_128, 16, 15, {}};
    static const ToolBarDef toolBar183{IDR_TOOLBAR_183, 16, 15, {}};
    static const ToolBarDef toolBar203{IDR_TOOLBAR_203, 16, 15, {}};
    switch (id) {
    case IDR_MAIN_TOOLBAR: return &MainToolBar();
    case IDR_TOOLBAR_128: return &toolBar128;
    case IDR_TOOLBAR_183: return &toolBar183;
    case IDR_TOOLBAR_203: return &toolBar203;
    default: return nullptr;
    }
}

} // namespace res
