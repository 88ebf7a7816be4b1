#pragma once
// Templates of the mask files' panel under the open dialog (171) and of the question how
// an opened mask meets the current one (172).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& MaskFilePanelTemplate();   // 171
const DialogDef& OpenMaskTemplate();        // 172

} // namespace res
