#pragma once
// The editing command table and the one skeleton every editing command runs on.
//
// Each editing command of the document is one row (`edit::EditCommand`) with these
// columns: the command id; its item text in the editing menu 206 (trailing blanks kept;
// null when no menu lists it); its history label (null when the command adds no label);
// its dialog (`edit::DialogSpec`: none, a dialog class with the mode stored in it, the
// document's fill dialog, or the colour dialog with its profile key); the run function,
// which converts the dialog's values and calls the filter methods; the skeleton variant
// with its progress range; and the update rule. Rows whose command does not run the
// skeleton (undo, redo, file, composite, mask, test and capture commands) name their
// own handler and update handler instead, so that the table lists every id of the
// editing layer and `CVelmoraDoc::commands` binds them all from it.
//
// Adding a family of commands: create src/commands/<Family>Commands.cpp with
//
//     namespace edit {
//     std::vector<EditCommand> <Family>Commands()
//     {
//         return {
//             {.id = ..., .menuText = "...", .label = "...", .dialog = dialogOf<CSomeDlg>(3),
//              .run = [](StepContext& s) { s.image.SomeFilter(s.dialogAs<CSomeDlg>().value); }},
//             ...
//         };
//     }
//     } // namespace edit
//
// Nothing else is edited: the build collects every *Commands.cpp file of this folder into
// the one family list (commands/EditCommandFamilies.cmake writes it), and the document
// registers every row of every family when it is built. The file name and the function
// name must match; such files belong to the Qt library, so rows may name dialog classes.
// Fields left out keep the defaults below (a basic step, range 0 .. 2 × height, enabled
// by the picture rule); designated initialisers follow the field order. A row with a
// handler of its own reads
//     {.id = ..., .menuText = "...", .variant = Variant::OwnHandler, .update = Update::Own,
//      .handler = &CVelmoraDoc::OnX, .updateHandler = &CVelmoraDoc::OnUpdateX,
//      .effect = {.withoutPicture = true}}
// (or a standard update rule, and the effect its command has); the undo and redo rows of
// EditCommands.cpp are the model. Such handlers open their dialogs through runDialog too.
#include "platform/CommandMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQvImage;
class CVelmoraDoc;
class QDialog;

namespace edit {

// The item data role under which a history row of list box 1199 carries its step.
inline constexpr int kHistoryStepRole = 0x0100 + 1199;   // Qt::UserRole + 1199

// What the run function works with.
struct StepContext {
    CVelmoraDoc& doc;
    CQvImage& image;
    // The command's dialog after OK (its own or the document's fill dialog), else null.
    QDialog* dialog = nullptr;
    // Colour-dialog variant: the chosen colour reference (red in the low byte).
    uint32_t color = 0;

    template <class Dlg>
    Dlg& dialogAs() const { return dynamic_cast<Dlg&>(*dialog); }
};

using RunFunction = std::function<void(StepContext&)>;

struct DialogSpec {
    enum class Kind { None, Own, FillMember, Color };
    Kind kind = Kind::None;
    // Own: builds the dialog with no parent, its mode and other values stored.
    std::function<std::unique_ptr<QDialog>()> create;
    // Own: the dialog's own modal run; true unless it ended with Cancel.
    std::function<bool(QDialog&)> modal;
    int mode = -1;                   // the mode value stored (-1: the dialog has none)
    const char* colorKey = nullptr;  // Color: the key in profile section "color"
};

// A dialog class of its own; `mode` goes into its `mode` member, `prepare` copies in any
// other values before it runs.
template <class Dlg>
DialogSpec dialogOf(int mode = -1, std::function<void(Dlg&)> prepare = {})
{
    DialogSpec how;
    how.kind = DialogSpec::Kind::Own;
    how.mode = mode;
    how.create = [mode, prepare]() -> std::unique_ptr<QDialog> {
        auto dlg = std::make_unique<Dlg>(nullptr);
        if constexpr (requires(Dlg& d) { d.mode = 0; }) {
            if (mode >= 0)
                dlg->mode = mode;
        } else {
            (void)mode;   // a dialog with no mode member takes none
        }
        if (prepare)
            prepare(*dlg);
        return dlg;
    };
    how.modal = [](QDialog& d) {
        Dlg& dlg = dynamic_cast<Dlg&>(d);
        if constexpr (requires(Dlg& x) { x.DoModal(); })
            return dlg.DoModal() != 2;   // 2: Cancel
        else
            return dlg.exec() != 0;      // 0: rejected
    };
    return how;
}
// The document's fill dialog, run but never created or deleted.
DialogSpec fillDialog();
// The colour dialog, opened on the colour stored under `key` (default white).
DialogSpec colorDialog(const char* key);

// The skeleton variant. Kernel and chain steps are basic steps whose run function fills
// the kernel or calls several methods; dialogs are the DialogSpec's business.
enum class Variant : unsigned {
    Basic = 0,
    NoCommit = 1,            // the picture is not committed to the base first (overlay and
                             // self-committing chains)
    SizeChange = 2,          // zoom, whole view and scroll sizes follow the new size
    Print = 4,               // `afterUnblock` runs between unblocking and the cursor's end
    LegacyMasked = 8,        // needs a base layer; scratch file -1, mask 255, no wait cursor
    DialogAfterRepaint = 16, // the dialog is deleted after the repaint, not after the filter
    OwnHandler = 32,         // no skeleton: `handler` and `updateHandler` run instead
};
constexpr Variant operator|(Variant a, Variant b) { return Variant(unsigned(a) | unsigned(b)); }
constexpr bool has(Variant set, Variant v) { return (unsigned(set) & unsigned(v)) != 0; }

// Which update handler enables the command.
enum class Update {
    ImageCommand,      // CVelmoraDoc::OnUpdateImageCommand: a picture, no composite mode
    CompositeMode,     // CVelmoraDoc::OnUpdateCompositeMode: the same rule
    CompositeCommand,  // CVelmoraDoc::OnUpdateCompositeCommand: composite mode on
    SaveImageAs,       // CVelmoraDoc::OnUpdateSaveImageAs: no composite mode, a picture
    None,              // no update handler: enabled whenever routed (1, 32771, 32774,
                       // 32780, 32782, 32797 to 32802, 32806, 32808, 32810, 32811, 32813
                       // to 32815, 32824, 32838 to 32840, 32843, 32857, 32876, 32877,
                       // 33066, 33078, 33080, 33082 and 33083)
    Own,               // the row's updateHandler
};

// What an OwnHandler row's command does, for readers of the table (skeleton rows add one
// step on OK by construction): run on an open picture whose file and folder questions are
// cancelled and whose dialogs answer with their start values.
struct HandlerEffect {
    bool addsStep = false;        // it records a history step
    bool withoutPicture = false;  // it runs, and may ask its questions, with no picture open
    const char* message = nullptr; // the text of the message box it shows then (null: none)
};

struct EditCommand {
    int id = 0;
    const char* menuText = nullptr;
    const char* label = nullptr;
    DialogSpec dialog = {};
    RunFunction run = {};
    Variant variant = Variant::Basic;
    int progressPerRow = 2;                 // progress range 0 .. progressPerRow × height
    // When set, the range's top instead (a range that depends on the dialog's values).
    std::function<int(const StepContext&)> progressHigh = {};
    Update update = Update::ImageCommand;
    // Legacy masked: the status text stem (null: no progress bar, no status texts) and
    // the row's text when the row has no label.
    const char* statusText = nullptr;
    const char* rowText = nullptr;
    // Print: called after input is unblocked, before the wait cursor ends.
    std::function<void(CVelmoraDoc&)> afterUnblock = {};
    // OwnHandler rows.
    std::function<void(CVelmoraDoc&)> handler = {};
    std::function<void(CVelmoraDoc&, platform::CommandUI&)> updateHandler = {};
    HandlerEffect effect = {};
};

// One family of rows, by the name of its file.
struct EditCommandFamily {
    const char* name;
    std::vector<EditCommand> (*rows)();
};
// Every family of src/commands (generated list).
const std::vector<EditCommandFamily>& EditCommandFamilies();
// The rows of every family, in family order.
const std::vector<EditCommand>& EditCommandTable();

// Binds a row's handler and update handler in the document's command map.
void RegisterEditCommand(CVelmoraDoc& doc, const EditCommand& row);
// Runs the skeleton for one row (what the bound handler does).
void RunEditCommand(CVelmoraDoc& doc, const EditCommand& row);

// The picture the commands work on: the document's viewImage when it has pixels or a
// base layer; else null ("no picture").
CQvImage* EditablePicture(const CVelmoraDoc& doc);

// Every dialog of the table runs through this one call: by default the dialog's own modal
// run. Tests replace it with a script that sees the dialog (its mode stored), sets the
// members the command reads and answers true (OK) or false (Cancel) without showing it.
using DialogRunner = std::function<bool(QDialog& dialog)>;
void setDialogRunner(DialogRunner runner);   // empty: the dialogs' own modal run
bool runDialog(QDialog& dialog, const DialogSpec& how);

} // namespace edit
