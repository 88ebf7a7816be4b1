#pragma once
// Dialog templates as C++ tables: controls with ids, kinds, texts, positions and
// sizes in dialog units. platform::DialogTemplate turns a table into widgets.
#include <vector>

namespace res {

enum class ControlKind {
    LeftText,       // static text, left aligned
    CenterText,     // static text, centred
    RightText,      // static text, right aligned
    Frame,          // static frame or picture area (preview panes are drawn into it)
    Edit,
    PushButton,
    DefPushButton,
    CheckBox,       // automatic check box
    RadioButton,    // automatic radio button; a group starts at a control with cs::Group
    GroupBox,
    ListBox,
    ComboBox,       // drop-down list
    ComboEdit,      // drop-down with an editable field
    Progress,       // progress bar
    Slider,         // trackbar
    Spin,           // up-down control
    HScrollBar,
    VScrollBar,
    Custom,         // plain widget the dialog fills itself
    Pane            // black-frame picture pane or swatch of a parameter dialog (dialogs::PaneWidget)
};

// Style bits of a control.
namespace cs {
inline constexpr unsigned Hidden = 1u << 0;
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned Group = 1u << 2;           // first control of a radio group
inline constexpr unsigned ReadOnly = 1u << 3;        // edits
inline constexpr unsigned Number = 1u << 4;          // edits: digits only
inline constexpr unsigned Multiline = 1u << 5;       // edits
inline constexpr unsigned Password = 1u << 6;        // edits
inline constexpr unsigned Smooth = 1u << 7;          // progress bars
inline constexpr unsigned Notify = 1u << 8;          // list boxes, static texts
inline constexpr unsigned NoIntegralHeight = 1u << 9;// list boxes
inline constexpr unsigned Sort = 1u << 10;           // list boxes and combo boxes
inline constexpr unsigned Vertical = 1u << 11;       // sliders, progress bars
inline constexpr unsigned TicksBoth = 1u << 12;      // sliders
inline constexpr unsigned NoTicks = 1u << 13;        // sliders
inline constexpr unsigned TicksTopLeft = 1u << 14;   // sliders
inline constexpr unsigned Sunken = 1u << 15;         // static texts and frames
inline constexpr unsigned Border = 1u << 16;
inline constexpr unsigned AlignRight = 1u << 17;     // edits: right-aligned text
inline constexpr unsigned CenterText = 1u << 18;     // edits: centred text
inline constexpr unsigned AutoBuddy = 1u << 19;      // spins: bound to the previous control
inline constexpr unsigned Wrap = 1u << 20;           // spins
inline constexpr unsigned Black = 1u << 21;          // frames: black frame
inline constexpr unsigned Etched = 1u << 22;         // frames: etched frame
inline constexpr unsigned MultiSelect = 1u << 23;    // list boxes
inline constexpr unsigned AutoHScroll = 1u << 24;    // edits
} // namespace cs

struct ControlDef {
    int id;                 // -1 for controls the code never addresses
    ControlKind kind;
    const char* text;       // UTF-8; may be null
    int x, y, cx, cy;       // dialog units
    unsigned style;         // cs:: bits
};

struct DialogDef {
    int id;
    const char* caption;    // UTF-8; null or empty for bars without a caption
    int cx, cy;             // dialog units
    std::vector<ControlDef> controls;
};

} // namespace res
