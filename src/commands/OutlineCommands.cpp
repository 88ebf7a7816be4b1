// The outline command: the outline dialog, then one convolution with the directional
// kernel it describes, recorded as one history step.
#include "commands/EditCommand.h"
#include "edge/Outline.h"
#include "edge/OutlineDlg.h"
#include "resources/Ids.h"

namespace edit {

std::vector<EditCommand> OutlineCommands()
{
    return {
        {.id = res::ID_OUTLINE_DRAW, .menuText = "輪郭を描く", .label = "輪郭を描く",
         .dialog = dialogOf<COutlineDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<COutlineDlg>();
             edge::DrawOutline(s.image, d.direction, d.sensitivity, d.strength);
         },
         .variant = Variant::DialogAfterRepaint},
    };
}

} // namespace edit
