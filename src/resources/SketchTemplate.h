#pragma once
// Template 178, the sketch dialog of the ink and sketch effects.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& SketchTemplate();

} // namespace res
