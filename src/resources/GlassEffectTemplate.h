#pragma once
// Template 156, the glass-effect dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& GlassEffectTemplate();

} // namespace res
