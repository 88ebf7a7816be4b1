#include "commands/RollArguments.h"

#include <cstdint>

namespace edit {

RollArguments rollArguments(int shade, int angle, int extent)
{
    if (extent <= 0)
        return {};
    RollArguments a;
    a.shading = -double(shade) / double(extent) * 30.0;
    // The exact integer quotient: the start column never depends on how 1/360 rounds.
    a.start = int(int64_t(angle) * int64_t(extent) / 360);
    return a;
}

} // namespace edit
