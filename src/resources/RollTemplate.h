#pragma once
// Template 198, the roll dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& RollTemplate();

} // namespace res
