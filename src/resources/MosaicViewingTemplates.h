#pragma once
// Templates of the cell-mask question (215) and of the viewing settings (216).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& MaskTilesTemplate();        // 215
const DialogDef& ViewingSettingsTemplate();  // 216

} // namespace res
