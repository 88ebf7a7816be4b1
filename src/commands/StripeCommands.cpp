// The stripe and colour-dot commands: a regular pattern in one colour over the picture.
// Each command opens the colour dialog on the colour it used last, kept in the profile
// under its own key (the keys follow the command ids, so the medium dots use "stripe5").
#include "commands/EditCommand.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

namespace edit {

std::vector<EditCommand> StripeCommands()
{
    return {
        {.id = res::ID_FILTER_STRIPE_HORIZONTAL, .menuText = "ストライプ（水平）", .label = "ストライプ（水平）",
         .dialog = colorDialog("stripe1"), .run = [](StepContext& s) { s.image.StripeHorizontal(s.color); }},
        {.id = res::ID_FILTER_STRIPE_VERTICAL, .menuText = "ストライプ（垂直）", .label = "ストライプ（垂直）",
         .dialog = colorDialog("stripe2"), .run = [](StepContext& s) { s.image.StripeVertical(s.color); }},
        {.id = res::ID_FILTER_STRIPE_HIGH, .menuText = "高濃度", .label = "カラーフィルタ（高濃度）",
         .dialog = colorDialog("stripe3"), .run = [](StepContext& s) { s.image.ColorDotsDense(s.color); }},
        {.id = res::ID_FILTER_STRIPE_MEDIUM, .menuText = "中濃度", .label = "カラーフィルタ（中濃度）",
         .dialog = colorDialog("stripe5"), .run = [](StepContext& s) { s.image.ColorDotsMedium(s.color); }},
        {.id = res::ID_FILTER_STRIPE_LOW, .menuText = "低濃度", .label = "カラーフィルタ（低濃度）",
         .dialog = colorDialog("stripe4"), .run = [](StepContext& s) { s.image.ColorDotsSparse(s.color); }},
    };
}

} // namespace edit
