#pragma once
// Template 143, the tone adjustment dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ToneAdjustTemplate();

} // namespace res
