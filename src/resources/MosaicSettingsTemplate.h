#pragma once
// Template 209, the mosaic settings dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& MosaicSettingsTemplate();

} // namespace res
