#pragma once
// Menus, tool bars and accelerators of the main window as tables. The frame builds its
// menu bar from menu 128, its tool bar from tool bar 213 and its shortcuts from
// accelerators 128; the views build their context menus from the first popup of menus 170
// and 207. Menu 206 and tool bars 128, 183 and 203 are kept as resources but never loaded.
#include <vector>

namespace res {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind;
    int id;                         // command id; 0 for separators and popups
    const char* text;               // UTF-8; null for separators
    std::vector<MenuItem> items;    // popups only
};

struct MenuDef {
    int id;
    std::vector<MenuItem> items;    // the top-level popups
};

struct ToolBarDef {
    int id;
    int buttonWidth, buttonHeight;  // pixels
    std::vector<int> buttons;       // command ids; 0 is a separator
};

struct AcceleratorDef {
    char key;                       // upper-case letter
    bool ctrl, shift, alt;
    int id;
};

const MenuDef& MainMenu();                  // 128
const MenuDef& ViewPopupMenu();             // 170
const MenuDef& EditMenu();                  // 206
const MenuDef& MosaicViewPopupMenu();       // 207
const ToolBarDef& MainToolBar();            // 213
const std::vector<AcceleratorDef>& MainAccelerators();   // 128

// Menu or tool bar by resource id (null when there is none).
const MenuDef* FindMenu(int id);
const ToolBarDef* FindToolBar(int id);       // 128, 183, 203, 213

// Every command id a menu names, depth first.
std::vector<int> MenuCommands(const MenuDef& menu);
// The text of a command in a menu (null when absent).
const char* MenuText(const MenuDef& menu, int id);

} // namespace res
