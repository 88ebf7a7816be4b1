#pragma once
// Template 132, the fill dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& FillTemplate();

} // namespace res
