#pragma once
// Template 150, the chocolate-bar dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& ChocolateTemplate();

} // namespace res
