#pragma once
// Template 182, the random-shape dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& RandomShapeTemplate();

} // namespace res
