#pragma once
// The ten ink and sketch effects as data: the label each shows as the dialog caption, the
// status text and the history row; the commands that run it; how the sketch dialog sets
// up its three mode sliders; and the progress range of its chain.
#include <array>

namespace edge {

inline constexpr int kSketchModeCount = 10;

// A slider the mode shows: its range and start position.
struct SketchSlider {
    bool shown = false;
    int low = 0;
    int high = 0;
    int start = 0;
};

struct SketchMode {
    const char* label;
    // The commands that run the effect; the second is 0 when there is only one.
    std::array<int, 2> commands;
    // Text of the labels beside sliders 1068 and 1069; null keeps the template's.
    const char* vaguenessLabel;
    const char* brightnessLabel;
    SketchSlider vagueness;    // slider 1068: smoothing passes, pressure or roughness
    SketchSlider brightness;   // slider 1069: brightness or density
    SketchSlider crispness;    // slider 1070: levels cut or threshold
    // Edit 1102 shows the brightness position minus 10 (the ink modes).
    bool brightnessMinusTen;
};

// The mode's row; null outside 0..9.
const SketchMode* SketchModeOf(int mode);
// The mode a command runs; −1 for any other command.
int SketchModeOfCommand(int commandId);

// The upper end of the progress range of a chain on a picture of that height: (v + 4) ×
// height for カラーインク and 黒インク, (v + 5) × height for 水墨画, 4 × height for トレース,
// 6 × height for the tails that end in levels or a threshold, 7 × height for those that
// add a grey step. 0 outside 0..9. The chain's row steps stay below it.
int InkSketchProgressRange(int mode, int vagueness, int height);

} // namespace edge
