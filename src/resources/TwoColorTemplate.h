#pragma once
// Template 187, the two-colour dialog of the two-colour filter, gradations, prints and
// fade-outs.
#include "resources/DialogDefs.h"

namespace res {

const DialogDef& TwoColorTemplate();

} // namespace res
