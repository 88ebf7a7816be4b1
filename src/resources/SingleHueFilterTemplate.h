#pragma once
// Template 188, the single-hue colour filter dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& SingleHueFilterTemplate();

} // namespace res
