#pragma once
// The sketch dialog's live preview: each mode's chain, stage by stage, on the region at the
// top-left of the buffers (dialogs/PreviewBuffer.h). Intermediate stages work on a memory
// copy; the unprocessed region is the source itself; only the last stage writes the
// destination. The outer 10 pixels of the region (the white band) come out white where a
// stage says so. Reports no progress.
#include "dialogs/PreviewBuffer.h"
#include "edge/InkSketch.h"

namespace preview::edge {

// Runs the pipeline of params.mode: smoothing, tone curve (modes 0 to 2), the top-down
// edge stage, then the compose, pressure or scatter pass and the last stage. A stage whose
// values fall outside what it knows is skipped; a mode outside 0..9 writes nothing.
void SketchPreview(const Buffer& source, Buffer& destination, const ::edge::SketchParams& params, int w, int h,
                   Progress* progress = nullptr);

// The per-pixel stages, exposed for the tests. Each reads `in` and writes `out` over the
// w × h region (both may be one buffer).
// Over white by the edge image's unrounded grey g: ((255 − g) × a + 255 × g) / 255 per
// channel of the unprocessed pixel a, truncated; white in the band.
void TraceCompose(const Buffer& unprocessed, const Buffer& edges, Buffer& out, int w, int h);
// Input low .. input high stretched onto 0..255 per channel, in single precision like the
// picture's levels, clamped and truncated; `grey` writes the truncated grey of the three
// clamped values instead; `band` whitens the band.
void LevelsStage(const Buffer& in, Buffer& out, int inLow, int inHigh, bool grey, bool band, int w, int h);
// White where the grey (in single precision) is above the level, black elsewhere; white in
// the band.
void ThresholdStage(const Buffer& in, Buffer& out, int level, int w, int h);

} // namespace preview::edge
