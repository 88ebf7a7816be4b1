// Writes the pictures of the mosaic benchmark: a background and a folder of tile JPEGs
// with smooth colour fields and some detail, all different.
//   g++ -O2 -std=c++20 bench/tools/make_bench_pictures.cpp -lturbojpeg -o make_bench_pictures
//   ./make_bench_pictures OUT_DIR TILE_COUNT TILE_WIDTH TILE_HEIGHT BACKGROUND_WIDTH BACKGROUND_HEIGHT
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Fills a w × h RGB picture derived from `seed`, encodes it at quality 90 with 4:2:0 subsampling
// and writes it to `path`. It returns false when compression fails.
bool writeJpeg(const std::string& path, int w, int h, int seed)
{
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    // Seed 1 gives a = 0.8 and b = 0.95, which set how fast the colour waves change across and
    // down.
    const double a = 0.5 + (seed % 7) * 0.3, b = 0.7 + (seed % 5) * 0.25;
    // Seed 1 gives base colours 53, 137 and 121.
    const int base[3] = {(seed * 53) % 256, (seed * 97 + 40) % 256, (seed * 31 + 90) % 256};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            unsigned char* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            for (int c = 0; c < 3; ++c) {
                // A sine swing of up to ±60 across the picture plus a 0 to 16 texture from (13x +
                // 7y) % 17; the sum is clamped to 0–255.
                const double wave = 60.0 * std::sin(6.28 * (a * u + b * v + c * 0.2)) + ((x * 13 + y * 7) % 17);
                p[c] = (unsigned char)std::clamp(int(base[c] + wave), 0, 255);
            }
        }
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // A pitch of 0 tells TurboJPEG the rows are packed at w × 3 bytes.
    const bool ok = tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0) == 0;
    if (ok) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(jpeg, 1, size, f);
        std::fclose(f);
    }
    tjFree(jpeg);
    tjDestroy(tj);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s OUT_DIR TILES TILE_W TILE_H BACKGROUND_W BACKGROUND_H\n", argv[0]);
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "tiles");
    const int tiles = std::atoi(argv[2]);
    for (int i = 0; i < tiles; ++i) {
        char name[32];
        // Names are zero-padded to four digits, such as tile_0000.jpg. Tile i is built from seed i
        // + 1.
        std::snprintf(name, sizeof name, "tile_%04d.jpg", i);
        if (!writeJpeg((out / "tiles" / name).string(), std::atoi(argv[3]), std::atoi(argv[4]), i + 1))
            return 1;
    }
    // The background uses seed 1000 and its own size. The exit code is 0 only if it is written.
    return writeJpeg((out / "background.jpg").string(), std::atoi(argv[5]), std::atoi(argv[6]), 1000) ? 0 : 1;
}
