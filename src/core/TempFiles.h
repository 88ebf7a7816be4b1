#pragma once
// Names of the snapshot and raw row files in the work folder.
#include <string>

namespace core {

// folder + "/kvq_temp_" + n + ".tmp" (a minus sign for negative n). The mosaic uses
// 0 (background before a run) and 1 (finished mosaic); the editing history uses
// 0, 1, 2, ... as step numbers in the same folder; -1 is the masked commands' scratch.
std::string TempFilePath(const std::string& folder, int n);

} // namespace core
