#pragma once
// Template 190, the hue gradation dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& HueGradationTemplate();

} // namespace res
