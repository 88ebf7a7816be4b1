#pragma once
#include "resources/StringTable.h"

#include <QString>

namespace platform {

// A string-table text as a QString.
inline QString LoadQString(int id) { return QString::fromStdString(res::LoadString(id)); }

} // namespace platform
