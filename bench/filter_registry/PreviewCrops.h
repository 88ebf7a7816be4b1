#pragma once
// Preview rows run their routine on the upright crop of the whole picture: the crop's
// bytes as a preview buffer, and the routine's destination back into the crop.
#include "FilterRegistry.h"

#include "dialogs/PreviewBuffer.h"

namespace filter_bench {

inline preview::Buffer bufferOf(const Crop& crop)
{
    preview::Buffer b;
    b.width = crop.width;
    b.height = crop.height;
    b.bytes = crop.bgr;
    return b;
}

// Runs a routine from the source crop into the destination crop.
template <class Routine>
void onCrops(const Crop& source, Crop& destination, Routine routine)
{
    const preview::Buffer s = bufferOf(source);
    preview::Buffer d = bufferOf(destination);
    routine(s, d, source.width, source.height);
    destination.bgr = d.bytes;
}

} // namespace filter_bench
