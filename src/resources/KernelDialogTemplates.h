#pragma once
// Templates 137 to 140: the blur, unsharp-mask and flowing-blur, custom filter and
// directional shake dialogs.
#include "resources/DialogDefs.h"

#include <array>

namespace res {

const DialogDef& BlurTemplate();
const DialogDef& UnsharpMaskTemplate();
const DialogDef& CustomFilterTemplate();
const DialogDef& DirectionalShakeTemplate();

// The custom filter's 121 weight edits in grid order: row by row from the top, each row
// from the left. Row 0 reuses ids the other templates give to value edits and panes.
inline constexpr std::array<int, 121> kCustomFilterWeightIds = [] {
    std::array<int, 121> ids{};
    constexpr int firstRow[11] = {1055, 1056, 1057, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068};
    constexpr int lastRow[11] = {1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1179, 1180, 1181};
    for (int c = 0; c < 11; ++c) {
        ids[c] = firstRow[c];
        for (int r = 1; r < 10; ++r)
            ids[r * 11 + c] = 1070 + (r - 1) * 11 + c;
        ids[110 + c] = lastRow[c];
    }
    return ids;
}();

} // namespace res
