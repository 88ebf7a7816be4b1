#pragma once
// Template 147, the maximum and minimum brightness dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& MaxMinBrightnessTemplate();

} // namespace res
