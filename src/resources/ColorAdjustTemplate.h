#pragma once
// Template 136, the colour adjustment dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ColorAdjustTemplate();

} // namespace res
