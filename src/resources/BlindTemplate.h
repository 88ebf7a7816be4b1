#pragma once
// Template 179, the blind dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& BlindTemplate();

} // namespace res
