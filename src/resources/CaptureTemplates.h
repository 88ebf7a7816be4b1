#pragma once
// Templates of the capture-area window (200) and of the capture settings (202).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& CaptureFrameTemplate();     // 200
const DialogDef& CaptureSettingsTemplate();  // 202

} // namespace res
