#include "resources/StringTable.h"

#include <unordered_map>

namespace res {
namespace {

const std::unordered_map<int, std::string>& table()
{
    // Kept sorted by id within each block.
    static const std::unordered_map<int, std::string> t = {
        // ----- application
        {57344, "Kuorin"},
        // ----- work folder and snapshot files
        {61451, "kvq_temp_"},
        // ----- profile
        {61460, "Tessvale"},
    };
    return t;
}

} // namespace

const std::string& LoadString(int id)
{
    static const std::string empty;
    const auto& t = table();
    auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

} // namespace res
