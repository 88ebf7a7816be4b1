#pragma once
// Template 180, the button dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ButtonEffectTemplate();

} // namespace res
