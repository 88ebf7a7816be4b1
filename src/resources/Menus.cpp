/*
 * Holds the frame's menus, tool bar and accelerators as function-local statics, each built on its
 * first call and returned by reference for the program's run. Menus are trees of MenuItem:
 * commands carry an id and text, separators carry neither, and popups carry text and children.
 * FindMenu maps a resource id to one of these trees. MenuCommands and MenuText walk a tree depth
 * first through the private collect and find.
 */
#include "resources/Menus.h"

#include "resources/Ids.h"

namespace res {
namespace {

using K = MenuItem::Kind;

// Shorthands that fill a MenuItem with the id, text and children its kind needs; separators and
// popups get id 0.
MenuItem cmd(int id, const char* text) { return {K::Command, id, text, {}}; }
MenuItem sep() { return {K::Separator, 0, nullptr, {}}; }
MenuItem popup(const char* text, std::vector<MenuItem> items) { return {K::Popup, 0, text, std::move(items)}; }

// Appends command ids in depth-first order and keeps duplicates. Separators add nothing, and
// popups add only their children's ids.
void collect(const std::vector<MenuItem>& items, std::vector<int>& out)
{
    for (const MenuItem& m : items) {
        if (m.kind == K::Command)
            out.push_back(m.id);
        else if (m.kind == K::Popup)
            collect(m.items, out);
    }
}

// Returns the text of the first command with this id in depth-first order, or null. Popup captions
// are never returned. When a popup's subtree holds no match, the search goes on with that popup's
// next sibling.
const char* find(const std::vector<MenuItem>& items, int id)
{
    for (const MenuItem& m : items) {
        if (m.kind == K::Command && m.id == id)
            return m.text;
        if (m.kind == K::Popup)
            if (const char* t = find(m.items, id))
                return t;
    }
    return nullptr;
}

} // namespace

// The first top-level popup holds three nested popups, so commands sit at most two popups deep.
const MenuDef& MainMenu()
{
    static const MenuDef m{IDR_MAINFRAME, {
        popup("ファイル", {
            cmd(ID_MOSAIC_OPEN_BACKGROUND, "背景画像を開く..."),
            sep(),
            cmd(ID_TILE_ADD_FOLDER, "コマ画像リストにフォルダを追加"),
            cmd(ID_TILE_CLEAR_LIST, "コマ画像リストのクリア"),
            sep(),
            cmd(ID_MOSAIC_SAVE, "フォトモザイクを保存..."),
            cmd(ID_TILE_SAVE_CORRECTED, "コマ画像を補正して保存..."),
            popup("コマ画像を自動保存", {
                cmd(ID_TILE_AUTOSAVE_ALL, "全コマを補正して自動保存..."),
                cmd(ID_TILE_AUTOSAVE_ROW, "一行ごとに補正して自動保存..."),
                cmd(ID_TILE_AUTOSAVE_RANGE, "指定範囲を補正して自動保存..."),
            }),
            popup("コマ画像の位置を保存", {
                cmd(ID_EXPORT_TILE_NAME_GRID, "ファイル名を配置位置に保存"),
                cmd(ID_EXPORT_TILE_POSITIONS, "横位置、縦位置、ファイル名を保存"),
            }),
            popup("ピクセル値の書き出し", {
                cmd(ID_EXPORT_PIXELS, "フルカラー"),
                cmd(ID_EXPORT_PIXELS_RED, "レッド"),
                cmd(ID_EXPORT_PIXELS_GREEN, "グリーン"),
                cmd(ID_EXPORT_PIXELS_BLUE, "ブルー"),
            }),
            sep(),
            cmd(ID_APP_EXIT, "終了"),
        }),
        popup("フォトモザイク", {
            cmd(ID_MOSAIC_SETTINGS, "設定..."),
            popup("作成", {
                cmd(ID_MOSAIC_CREATE_HQ, "作成（高画質モード）"),
                cmd(ID_MOSAIC_CREATE_FAST, "作成（高速モード）"),
            }),
            popup("観賞", {
                cmd(ID_MOSAIC_VIEW_HQ, "観賞（高画質モード）..."),
                cmd(ID_MOSAIC_VIEW_FAST, "観賞（高速モード）..."),
            }),
            sep(),
            cmd(ID_MOSAIC_BACK, "戻る"),
            cmd(ID_MOSAIC_FORWARD, "進む"),
        }),
        popup("ヘルプ", {
            cmd(ID_HELP_HOW_TO_USE, "使い方"),
            popup("オンライン解説", {
                cmd(ID_HELP_VIDEO_EXPLANATION, "YouTube動画で解説"),
                cmd(ID_HELP_FAQ, "よくある質問"),
                cmd(ID_HELP_CONTACT, "お問い合わせ"),
            }),
            sep(),
            cmd(ID_APP_ABOUT, "バージョン情報..."),
        }),
    }};
    return m;
}

// Holds a single popup with three commands and one separator. ID_TILE_SAVE_CORRECTED here is the
// same command id as in the main menu's first popup.
const MenuDef& ViewPopupMenu()
{
    static const MenuDef m{IDR_VIEW_POPUP, {
        popup("VIEW", {
            cmd(ID_VIEW_FIT, "画面にフィット"),
            cmd(ID_VIEW_ACTUAL_SIZE, "等倍で表示"),
            sep(),
            cmd(ID_TILE_SAVE_CORRECTED, "コマ画像を補正して保存..."),
        }),
    }};
    return m;
}

// Same shape as ViewPopupMenu, with its own fit and actual-size ids. The save command id is shared
// with the other two menus.
const MenuDef& MosaicViewPopupMenu()
{
    static const MenuDef m{IDR_MOSAICVIEW_POPUP, {
        popup("RZNVIEW", {
            cmd(ID_MOSAICVIEW_FIT, "画面にフィット"),
            cmd(ID_MOSAICVIEW_ACTUAL_SIZE, "等倍で表示"),
            sep(),
            cmd(ID_TILE_SAVE_CORRECTED, "コマ画像を補正して保存..."),
        }),
    }};
    return m;
}

const ToolBarDef& MainToolBar()
{
    // Width 16 and height 15 are button pixels. The 13 entries hold 3 separators (0) and 10
    // commands, and each of those commands also appears in MainMenu.
    static const ToolBarDef t{IDR_MAIN_TOOLBAR, 16, 15, {
        ID_MOSAIC_OPEN_BACKGROUND, ID_TILE_ADD_FOLDER, ID_TILE_CLEAR_LIST, ID_MOSAIC_SAVE, 0,
        ID_MOSAIC_BACK, ID_MOSAIC_FORWARD, 0,
        ID_MOSAIC_SETTINGS, ID_MOSAIC_CREATE_HQ, 0,
        ID_HELP_HOW_TO_USE, ID_HELP_VIDEO_EXPLANATION,
    }};
    return t;
}

const std::vector<AcceleratorDef>& MainAccelerators()
{
    // Each entry is Ctrl plus an upper-case letter, with shift and alt off.
    static const std::vector<AcceleratorDef> a = {
        {'N', true, false, false, ID_FILE_NEW},
        {'O', true, false, false, ID_FILE_OPEN},
        {'S', true, false, false, ID_FILE_SAVE},
    };
    return a;
}

const MenuDef* FindMenu(int id)
{
    // Returns the address of a function-local static, so the pointer stays valid. Any id not
    // listed here, tool bar ids included, gives null.
    switch (id) {
    case IDR_MAINFRAME: return &MainMenu();
    case IDR_VIEW_POPUP: return &ViewPopupMenu();
    case IDR_EDIT_MENU: return &EditMenu();
    case IDR_MOSAICVIEW_POPUP: return &MosaicViewPopupMenu();
    default: return nullptr;
    }
}

std::vector<int> MenuCommands(const MenuDef& menu)
{
    // For ViewPopupMenu this yields ID_VIEW_FIT, ID_VIEW_ACTUAL_SIZE and ID_TILE_SAVE_CORRECTED;
    // the separator and the popup itself add nothing.
    std::vector<int> out;
    collect(menu.items, out);
    return out;
}

// For example, MenuText(MainMenu(), ID_APP_EXIT) descends into the first popup, passes its nested
// popups without a match and returns the exit command's text.
const char* MenuText(const MenuDef& menu, int id) { return find(menu.items, id); }

} // namespace res
