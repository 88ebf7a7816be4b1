#pragma once
// Templates of the mosaic run's processing window (210) and of the rotation question
// asked after a background picture is opened (218).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ProcessingTemplate();          // 210
const DialogDef& BackgroundRotationTemplate();  // 218

} // namespace res
