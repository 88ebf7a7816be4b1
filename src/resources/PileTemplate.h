#pragma once
// Template 195, the pile dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& PileTemplate();

} // namespace res
