#pragma once
// Template 146, the shake dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ShakeTemplate();

} // namespace res
