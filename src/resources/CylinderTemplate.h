#pragma once
// Template 151, the cylinder dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& CylinderTemplate();

} // namespace res
