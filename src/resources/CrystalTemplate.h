#pragma once
// Template 152, the crystal dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& CrystalTemplate();

} // namespace res
