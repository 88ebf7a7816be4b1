#pragma once
// Numeric ids of commands, controls, dialog templates, menus and strings.
// Each area keeps its ids in its own block.

namespace res {

// ----- strings
inline constexpr int IDS_APP_TITLE = 57344;          // "Kuorin"
inline constexpr int IDS_TEMP_FILE_PREFIX = 61451;   // "kvq_temp_"
inline constexpr int IDS_REGISTRY_KEY = 61460;       // "Tessvale"

} // namespace res
