#pragma once
// Deterministic benchmark pictures, the same in memory (Google Benchmark programs) and
// on disk (bench_picture for filter_bench). The noise comes from a generator of this
// file's own, so drawing here never moves the filters' random sequence.
#include <cstdint>
#include <vector>

class CQvImage;

namespace bench_picture {

enum class Kind {
    Photo,    // smooth colour gradients, hard-edged shapes and fine noise
    Sparse,   // dark, about one pixel in a hundred white
};

// Bottom-up rows of blue, green, red padded to 4 bytes; empty for a refused size.
std::vector<uint8_t> makeRows(int width, int height, Kind kind);

// Gives the picture object the size and pixels (bytesPerPixel 3, bitCount 24); other
// buffers are freed. Throws core::PictureSizeError for a refused size.
void makePicture(CQvImage& image, int width, int height, Kind kind);

} // namespace bench_picture
