#pragma once
// Names of the snapshot and raw row files in the work folder.
#include <string>

namespace core {

// folder + "/kvq_temp_" + n + ".tmp" (a minus sign for negative n). The mosaic uses
// 0 (background before a run) and 1 (finished mosaic); -1 is the legacy masked
// commands' scratch file.
std::string TempFilePath(const std::string& folder, int n);

// folder + "/kvq_step_" + step + ".tmp": the snapshot of one editing-history step. The
// history has names of its own so that a mosaic run never overwrites its first steps.
std::string HistoryFilePath(const std::string& folder, int step);

} // namespace core
