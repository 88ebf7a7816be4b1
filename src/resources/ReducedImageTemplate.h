#pragma once
// Template 199, the reduced-image dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ReducedImageTemplate();

} // namespace res
