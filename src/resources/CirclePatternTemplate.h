#pragma once
// Template 185, the circle pattern dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& CirclePatternTemplate();

} // namespace res
