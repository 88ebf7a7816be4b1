#pragma once
// Template 176, the metallize dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& MetallizeTemplate();

} // namespace res
