#pragma once
// Template of the row range of automatic tile saving (217).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& RowRangeTemplate();   // 217

} // namespace res
