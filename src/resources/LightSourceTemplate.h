#pragma once
// Template 174, the light source dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& LightSourceTemplate();

} // namespace res
