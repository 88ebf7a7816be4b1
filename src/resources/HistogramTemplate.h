#pragma once
// Template 141, the histogram correction dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& HistogramTemplate();

} // namespace res
