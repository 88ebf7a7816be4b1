#pragma once
// The block preview of the add-noise dialog: square blocks of one colour painted over the
// region. It gives an impression of the blocks' size and density, not the command's block
// positions: the blocks are laid from the pane's top-left (row 0 at the top), where the
// command lays them from the picture's lower-left corner.
//
// A block at (x, y) sets the pixels (x + i, y + j), i, j = 0 .. size − 1, that lie inside
// `target` (the pane's size): blocks near the region's edge may spill beyond it. The
// arguments follow the preview interface of dialogs/PreviewBuffer.h.
#include "dialogs/PreviewBuffer.h"

#include <cstdint>

namespace preview::add_noise {

// Uniform: a block at every (x, y) with x = 0, step, 2 step, … below w and y likewise below
// h. A step below 1 paints nothing.
void Grid(const Buffer& source, Buffer& target, uint8_t red, uint8_t green, uint8_t blue, int size, int step,
          int w, int h, Progress* progress = nullptr);

// Random: seeds core::CrtRand with 0, then for y = 0 .. h − 1 and x = 0 .. w − 1 draws
// one number per position and starts a block where it is divisible by `divisor`; blocks may
// overlap. A divisor below 1 draws nothing and paints nothing.
void Random(const Buffer& source, Buffer& target, uint8_t red, uint8_t green, uint8_t blue, int size, int divisor,
            int w, int h, Progress* progress = nullptr);

} // namespace preview::add_noise
