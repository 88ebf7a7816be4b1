#pragma once
// Template 186, the polygon-tile dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& PolygonTileTemplate();

} // namespace res
