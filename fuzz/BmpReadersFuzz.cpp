// The BMP readers of the picture: each input is read as a base, then into a picture of
// the size its header states (or 3 × 2) as overlay, mask and combined mask. Refused files
// throw core::FileError and refused sizes std::bad_alloc; anything else is a fault.
#include "FuzzInput.h"

#include "core/Errors.h"
#include "core/Numeric.h"
#include "image/QvImage.h"

#include <cstring>
#include <new>

namespace {

// Pictures above this many buffer bytes are skipped: a header may ask for up to the
// buffer cap, which the unit tests cover; the fuzzer spends its time on the parsing.
constexpr size_t kMaxFuzzBytes = size_t(1) << 20;

int32_t le32(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

template <class F>
void guarded(F&& read)
{
    try {
        read();
    } catch (const core::FileError&) {
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = fuzz::writeInput("input.bmp", data, size);
    int w = 3, h = 2;
    if (size >= 26) {
        const size_t bytes = core::bufferBytes24(le32(data + 18), le32(data + 22));
        if (bytes > kMaxFuzzBytes)
            return 0;
        if (bytes > 0) {
            w = le32(data + 18);
            h = le32(data + 22);
        }
    }

    {
        CQvImage base;
        guarded([&] { base.LoadBitmapAsBase(path); });
    }

    CQvImage img;
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.EnsurePixels();
    std::memset(img.pixels, 90, img.BufferSize());
    img.CommitToBase();
    img.CopyPixelsToOver();
    img.SetMaskLevel(100);
    guarded([&] { img.LoadOverBitmap(path); });
    guarded([&] { img.LoadMaskBitmap(path); });
    guarded([&] { img.CombineMaskBitmap(path, true); });
    guarded([&] { img.CombineMaskBitmap(path, false); });
    return 0;
}
