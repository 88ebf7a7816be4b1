#pragma once
// Templates 157 to 160, the light-diffusion dialogs (line, cross, snow, cloud).
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& DiffuseCloudTemplate();
const DialogDef& DiffuseLineTemplate();
const DialogDef& DiffuseCrossTemplate();
const DialogDef& DiffuseSnowTemplate();

} // namespace res
