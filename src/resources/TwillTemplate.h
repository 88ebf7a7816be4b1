#pragma once
// Template 154, the twill dialog.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& TwillTemplate();

} // namespace res
