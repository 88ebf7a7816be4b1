#pragma once
// Template 155, the painting dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& PaintingTemplate();

} // namespace res
