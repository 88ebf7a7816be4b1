#pragma once
// Template 177, the liquid dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& LiquidTemplate();

} // namespace res
