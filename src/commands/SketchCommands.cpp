// The ink and sketch commands: the sketch dialog in the command's mode, then the chain of
// that mode, recorded as one history step. The chains commit and free their own buffers,
// so the step neither commits first nor keeps a base; the dialog lives until the repaint.
// Labels, command ids and progress ranges come from the mode table.
#include "commands/EditCommand.h"
#include "edge/InkSketch.h"
#include "edge/SketchDlg.h"
#include "edge/SketchModes.h"
#include "image/QvImage.h"

namespace edit {

namespace {

EditCommand SketchRow(int mode, int id, bool listed)
{
    const char* label = edge::SketchModeOf(mode)->label;
    return {.id = id,
            // The menu lists the first command of a mode under its label; a second command
            // of the same mode is listed nowhere and has no update rule.
            .menuText = listed ? label : nullptr,
            .label = label,
            .dialog = dialogOf<CSketchDlg>(mode),
            .run = [](StepContext& s) { edge::RunInkSketchChain(s.image, s.dialogAs<CSketchDlg>().params()); },
            .variant = Variant::NoCommit | Variant::DialogAfterRepaint,
            .progressHigh =
                [](const StepContext& s) {
                    const auto& d = s.dialogAs<CSketchDlg>();
                    return edge::InkSketchProgressRange(d.mode, d.vagueness, s.image.height);
                },
            .update = listed ? Update::ImageCommand : Update::None};
}

} // namespace

std::vector<EditCommand> SketchCommands()
{
    std::vector<EditCommand> rows;
    for (int mode = 0; mode < edge::kSketchModeCount; ++mode) {
        const auto& commands = edge::SketchModeOf(mode)->commands;
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i] != 0)
                rows.push_back(SketchRow(mode, commands[i], i == 0));
    }
    return rows;
}

} // namespace edit
