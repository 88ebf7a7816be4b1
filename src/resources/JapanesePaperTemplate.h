#pragma once
// Template 181, the Japanese paper dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& JapanesePaperTemplate();

} // namespace res
