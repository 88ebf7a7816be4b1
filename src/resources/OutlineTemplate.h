#pragma once
// Template 162, the outline dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& OutlineTemplate();

} // namespace res
