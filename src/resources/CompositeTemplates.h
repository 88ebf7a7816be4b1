#pragma once
// Templates of the composite-image dialog (164) and of the mode window (165).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& CompositeImageTemplate();   // 164
const DialogDef& CaptureStartTemplate();     // 165

} // namespace res
