#pragma once
// Templates 161 (square pyramid), 149 (circle mosaic) and 148 (beads).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& PyramidTemplate();
const DialogDef& CircleMosaicTemplate();
const DialogDef& BeadsTemplate();

} // namespace res
