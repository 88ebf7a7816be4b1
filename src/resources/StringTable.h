#pragma once
// The string table: id → UTF-8 text. Unknown ids give an empty text.
#include <string>

namespace res {

const std::string& LoadString(int id);

} // namespace res
