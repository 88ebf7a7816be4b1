#pragma once
// Dialog-bar templates of the main frame: the bottom bar (128) with the progress bar and
// two texts, and the tile-list bar (163) with list box 1199.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& BottomBarTemplate();     // 128
const DialogDef& TileListBarTemplate();   // 163

} // namespace res
