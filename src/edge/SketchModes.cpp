/*
 * Holds the ten modes as a constant table indexed by mode number, with lookups by index and by
 * command, and the progress range of each mode's chain.
 */
#include "edge/SketchModes.h"

#include "resources/Ids.h"

namespace edge {
namespace {

// All zeros with shown false, which hides the slider.
constexpr SketchSlider kHidden{};
// Fields in order are shown, low, high and start; kBrightness below runs 10..70 and starts at 30.
constexpr SketchSlider kPasses{true, 0, 5, 2};
constexpr SketchSlider kBrightness{true, 10, 70, 30};
constexpr SketchSlider kLevelsCut{true, 0, 100, 50};
constexpr SketchSlider kInkThreshold{true, 1, 254, 128};
constexpr SketchSlider kPressure{true, 1, 5, 5};
constexpr SketchSlider kRoughness{true, 1, 15, 5};
constexpr SketchSlider kDensity{true, 0, 254, 200};
constexpr SketchSlider kDenseDensity{true, 0, 254, 250};

// A row's index is the mode number that SketchPreview and InkSketchProgressRange branch on, so
// moving a row changes which chain its label and sliders belong to.
const SketchMode kModes[kSketchModeCount] = {
    {"カラーインク", {res::ID_OUTLINE_COLOR_INK, 0}, nullptr, nullptr, kPasses, kBrightness, kLevelsCut, true},
    {"水墨画", {res::ID_OUTLINE_INK_WASH, 0}, nullptr, nullptr, kPasses, kBrightness, kLevelsCut, true},
    {"黒インク", {res::ID_OUTLINE_BLACK_INK, 0}, nullptr, nullptr, kPasses, kBrightness, kInkThreshold, true},
    {"トレース", {res::ID_SKETCH_TRACE, 0}, nullptr, nullptr, kHidden, kHidden, kHidden, false},
    {"色鉛筆", {res::ID_SKETCH_COLORED_PENCIL, 0}, "筆圧", "濃度", kPressure, kDensity, kHidden, false},
    {"鉛筆", {res::ID_SKETCH_PENCIL, 0}, "筆圧", "濃度", kPressure, kDensity, kHidden, false},
    {"ペン", {res::ID_SKETCH_PEN, 0}, "筆圧", "濃度", kPressure, kDenseDensity, kHidden, false},
    {"パステル画", {res::ID_SKETCH_PASTEL, res::ID_SKETCH_PASTEL_ALT}, "粗さ", "濃度", kRoughness, kDensity, kHidden,
     false},
    {"木炭画", {res::ID_SKETCH_CHARCOAL, 0}, "粗さ", "濃度", kRoughness, kDensity, kHidden, false},
    {"コンテ画", {res::ID_SKETCH_CONTE, 0}, "粗さ", "濃度", kRoughness, kDenseDensity, kHidden, false},
};

} // namespace

const SketchMode* SketchModeOf(int mode)
{
    return mode >= 0 && mode < kSketchModeCount ? &kModes[mode] : nullptr;
}

int SketchModeOfCommand(int commandId)
{
    // The zero entries that pad one-command rows are skipped, so command 0 never matches. If two
    // rows shared a command, the lower mode would win.
    for (int mode = 0; mode < kSketchModeCount; ++mode)
        for (int command : kModes[mode].commands)
            if (command != 0 && command == commandId)
                return mode;
    return -1;
}

int InkSketchProgressRange(int mode, int vagueness, int height)
{
    switch (mode) {
    case 0:
    // For example, mode 0 with vagueness 2 on a 100-row picture gives 6 × 100 = 600.
    case 2: return (vagueness + 4) * height;
    case 1: return (vagueness + 5) * height;
    case 3: return 4 * height;
    case 4:
    case 6:
    case 7:
    case 9: return 6 * height;
    case 5:
    case 8: return 7 * height;
    default: return 0;
    }
}

} // namespace edge
