#pragma once
// Templates 167, 168 and 169: the option dialogs of a JPEG, TIFF and PNG picture save.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& JpegSaveTemplate();
const DialogDef& TiffSaveTemplate();
const DialogDef& PngSaveTemplate();

} // namespace res
