#pragma once
// Templates 193 and 196, the resize and clean-reduce dialogs.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ResizeTemplate();
const DialogDef& SmoothReduceTemplate();

} // namespace res
