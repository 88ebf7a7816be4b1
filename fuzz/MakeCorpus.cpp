// Writes the crafted seed corpus of the fuzz drivers: valid files of every kind the
// readers take, and damaged copies of each (cut at several lengths, header bytes set to
// extreme values). Usage: fuzz_make_corpus <folder>; it fills <folder>/bmp, jpeg,
// snapshot and settings.
#include "core/Numeric.h"
#include "mosaic/MosaicSettingsFile.h"

#include "support/BmpBytes.h"

#include <turbojpeg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using testing_support::BmpBytes;

namespace {

// Opened in binary mode, so the bytes land unchanged; an existing file of the same name is
// truncated.
void save(const fs::path& folder, const std::string& name, const Bytes& b)
{
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// The seed, then copies cut short and copies with one header byte changed.
void withDamage(const fs::path& folder, const std::string& name, const Bytes& b, std::vector<size_t> headerBytes)
{
    save(folder, name, b);
    // The cut lengths are 0, 1, 13, a quarter, a half and one byte short of the whole, and any not
    // below the size are skipped. A 10-byte seed gets cuts 0, 1, 2, 5 and 9. Equal lengths rewrite
    // the same name.
    for (size_t keep : {size_t(0), size_t(1), size_t(13), b.size() / 4, b.size() / 2, b.size() - 1})
        if (keep < b.size())
            save(folder, name + ".cut" + std::to_string(keep), Bytes(b.begin(), b.begin() + std::ptrdiff_t(keep)));
    // Each listed offset gets four copies, with the byte set to 0x00, 0x7F, 0x80 and 0xFF and
    // named by offset and decimal value, as in name.b18-255. Offsets past the end are skipped.
    for (size_t at : headerBytes)
        for (uint8_t v : {uint8_t(0x00), uint8_t(0x7F), uint8_t(0x80), uint8_t(0xFF)})
            if (at < b.size()) {
                Bytes d = b;
                d[at] = v;
                save(folder, name + ".b" + std::to_string(at) + "-" + std::to_string(v), d);
            }
}

// Deterministic filler: byte i is (31·i + 7·seed) mod 256, so seed 1 gives 7, 38, 69 and so on.
Bytes pattern(size_t n, int seed)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 31 + size_t(seed) * 7);
    return b;
}

void bmpSeeds(const fs::path& folder)
{
    // Offsets of the pixel-data offset, width, height and bit count fields.
    const std::vector<size_t> fields = {10, 11, 13, 18, 21, 22, 25, 28, 29};
    // n numbers the size pair and shifts the filler; the palette seed uses n + 1 so its pixels
    // differ from the RGB seed of the same size.
    int n = 0;
    for (auto [w, h] : {std::pair{3, 2}, {5, 3}, {1, 1}, {17, 4}}) {
        BmpBytes b24;
        b24.width = w;
        b24.height = h;
        b24.pixelData = pattern(core::stride24(w) * size_t(h), n);
        withDamage(folder, "rgb" + std::to_string(n), b24.bytes(), fields);

        BmpBytes b8;
        b8.width = w;
        b8.height = h;
        b8.bitCount = 8;
        b8.palette = BmpBytes::greyPalette();
        // Rows of the 8-bit seed are padded to a multiple of four bytes: width 5 gives (5 + 3) &
        // ~3 = 8 bytes per row, 24 bytes for height 3.
        b8.pixelData = pattern(size_t((w + 3) & ~3) * size_t(h), n + 1);
        withDamage(folder, "pal" + std::to_string(n), b8.bytes(), fields);
        ++n;
    }
    BmpBytes b32;
    b32.width = 3;
    b32.height = 2;
    b32.bitCount = 32;
    // The 24 bytes are 3 × 2 pixels at four bytes each; no damaged copies are made of this seed or
    // the top-down one.
    b32.pixelData = pattern(24, 9);
    save(folder, "argb", b32.bytes());
    BmpBytes topDown = b32;
    topDown.bitCount = 24;
    // A negative height marks rows stored top row first. The 24 bytes still fit 3 × 2 pixels at 24
    // bits, because a row of 9 bytes pads to 12.
    topDown.height = -2;
    save(folder, "topdown", topDown.bytes());
}

void jpegSeeds(const fs::path& folder)
{
    tjhandle tj = tjInitCompress();
    // Without a compressor no JPEG seeds are written; the other folders are still filled.
    if (!tj)
        return;
    struct Kind {
        const char* name;
        int subsamp, flags;
    };
    const Kind kinds[] = {{"base444", TJSAMP_444, 0}, {"base420", TJSAMP_420, 0},
                          {"prog", TJSAMP_420, TJFLAG_PROGRESSIVE}, {"grey", TJSAMP_GRAY, 0}};
    const int w = 19, h = 11;
    const Bytes rgb = pattern(size_t(w) * h * 3, 3);
    for (const Kind& k : kinds) {
        unsigned char* out = nullptr;
        unsigned long size = 0;
        // Pitch 0 lets the library take w × 3 as the row length; quality is 80 for every kind.
        if (tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &out, &size, k.subsamp, 80, k.flags) == 0) {
            const Bytes b(out, out + size);
            // The frame header's height and width follow the first markers.
            withDamage(folder, k.name, b, {2, 3, 20, 100, 160, 163, 165});
        }
        // The output buffer is freed after every attempt, including a failed one.
        tjFree(out);
    }
    tjDestroy(tj);
}

// Little-endian bytes of the value, the form the snapshot seed uses for its width and height.
Bytes le32(int32_t v)
{
    const uint32_t u = uint32_t(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

void snapshotSeeds(const fs::path& folder)
{
    // A snapshot seed is the width and height as little-endian 32-bit values, followed by the
    // rows. The damaged copies hit the first and last byte of each field (offsets 0, 3, 4 and 7).
    for (auto [w, h] : {std::pair{3, 2}, {5, 1}, {1, 7}}) {
        Bytes b = le32(w);
        const Bytes hb = le32(h);
        b.insert(b.end(), hb.begin(), hb.end());
        const Bytes rows = pattern(core::stride24(w) * size_t(h), w);
        b.insert(b.end(), rows.begin(), rows.end());
        withDamage(folder, "snap" + std::to_string(w) + "x" + std::to_string(h), b, {0, 3, 4, 7});
    }
}

void settingsSeeds(const fs::path& folder)
{
    mosaic::MosaicSettingsFile s;
    std::array<int32_t, mosaic::MosaicSettingsFile::kValueCount> v{};
    // The values run −100, −63, −26, 11 and on in steps of 37, so the seed holds both signs.
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = int32_t(i * 37) - 100;
    s.setValues(v);
    const auto raw = s.toBytes();
    withDamage(folder, "settings", Bytes(raw.begin(), raw.end()), {0, 3, 4, 135});
}

} // namespace

// A wrong argument count exits with 2. Existing folders are reused, and files of the same names
// are overwritten.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path root(argv[1]);
    for (const char* sub : {"bmp", "jpeg", "snapshot", "settings"})
        fs::create_directories(root / sub);
    bmpSeeds(root / "bmp");
    jpegSeeds(root / "jpeg");
    snapshotSeeds(root / "snapshot");
    settingsSeeds(root / "settings");
    return 0;
}
