#pragma once
// Template 175, the spray dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& SprayTemplate();

} // namespace res
