#pragma once
// Template 191, the spray-move dialog (enlarged to the screen when it opens).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& SprayMoveTemplate();

} // namespace res
