#pragma once
// Template 144, the add-noise dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& AddNoiseTemplate();

} // namespace res
