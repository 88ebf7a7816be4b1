/*
 * Each name joins the folder, a slash, a prefix, the decimal number and .tmp. TempFilePath reads
 * its prefix from the string table, while HistoryFilePath uses a fixed one.
 */
#include "core/TempFiles.h"

#include "resources/Ids.h"
#include "resources/StringTable.h"

namespace core {

std::string TempFilePath(const std::string& folder, int n)
{
    return folder + "/" + res::LoadString(res::IDS_TEMP_FILE_PREFIX) + std::to_string(n) + ".tmp";
}

std::string HistoryFilePath(const std::string& folder, int step)
{
    return folder + "/kvq_step_" + std::to_string(step) + ".tmp";
}

} // namespace core
