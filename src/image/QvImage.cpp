/*
 * Manages the picture's buffers and blends its layers. Every buffer comes from AllocBuffer
 * (size-checked, zero-filled by calloc, huge pages advised when large) and goes back through
 * FreeBuffer with std::free. Each copy between buffers allocates the target first through
 * replaceWithCopy, then stamps its BufferShape with the current size, so the Has queries count it
 * as present until the size changes. Compose blends base and overlay through the mask into pixels,
 * advancing the host's progress by one per row.
 */
#include "image/QvImage.h"

#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "image/Ik5.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

CQvImage::CQvImage() { Init(); }

// The size is stored only after AllocPictureBuffer succeeds, so a refused size throws with the
// object still empty. MadeForCurrentSize reads width and height, so it must follow them.
CQvImage::CQvImage(int w, int h, uint8_t red, uint8_t green, uint8_t blue)
{
    Init();
    basePixels = AllocPictureBuffer(w, h);
    width = w;
    height = h;
    MadeForCurrentSize(basePixels, baseMadeFor);
    bytesPerPixel = 3;
    const size_t stride = core::stride24(w);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = basePixels + size_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = blue;
            row[x * 3 + 1] = green;
            row[x * 3 + 2] = red;
        }
    }
    fileName = "ベタ画像";
    bitCount = 24;
}

CQvImage::~CQvImage()
{
    FreeBuffer(maskPixels);
    FreeBuffer(basePixels);
    ReleaseImageHandle();
    FreeBuffer(pixels);
    FreeBuffer(overPixels);
    FreeCellArrays();
}

// Only resets fields and frees nothing; releasing buffers is the job of the destructor and the
// Free methods.
void CQvImage::Init()
{
    originX = originY = 0;
    imageHandle = nullptr;
    maskDirty = overDirty = reservedDirty = 0;
    pixels = basePixels = overPixels = maskPixels = nullptr;
    width = height = 0;
    bytesPerPixel = 0;
    fileName.clear();
    bitCount = 0;
    cellRed = cellGreen = cellBlue = cellHue = cellChroma = cellLuma = nullptr;
    pixelsMadeFor = baseMadeFor = overMadeFor = maskMadeFor = {};
}

void CQvImage::FreeCellArrays()
{
    for (double** a : {&cellRed, &cellGreen, &cellBlue, &cellHue, &cellChroma, &cellLuma}) {
        delete[] *a;
        *a = nullptr;
    }
}

void CQvImage::ReleaseImageHandle()
{
    if (!imageHandle)
        return;
    // Cleared first: a handle is released once, whatever the release does.
    void* h = imageHandle;
    imageHandle = nullptr;
    IK5FreeMemory(h);
}

size_t CQvImage::Stride() const { return core::stride24(width); }

size_t CQvImage::BufferSize() const
{
    if (width <= 0 || height <= 0)
        return 0;
    // Example: a width of 5 needs 15 bytes per row, padded to a stride of 16; a height of 3 then
    // gives 48 bytes.
    return Stride() * size_t(height);
}

namespace {
// A picture-sized buffer asks for huge pages: touching a fresh one page by page costs a
// fault per 4 KiB, which can take longer than copying the picture itself.
void adviseHugePages(void* p, size_t bytes)
{
    constexpr size_t kLarge = size_t(4) << 20;
    if (bytes < kLarge)
        return;
    // The mask assumes a power-of-two page size. With 4096-byte pages and p at 0x1010, start
    // rounds up to 0x2000 and end rounds down, so only whole pages inside the buffer are advised.
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);   // only advice
}

// Buffers still to be given before one is refused; -1: none is.
std::atomic<int> allocationsBeforeFailure{-1};

// Decrements the counter while it is 0 or more, and is true only for the call that takes it from 0
// to -1. After FailAllocationAfter(2), two calls pass, the third is refused, and later ones pass
// again.
bool allocationRefused()
{
    int left = allocationsBeforeFailure.load();
    while (left >= 0 && !allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) {
    }
    return left == 0;
}
} // namespace

void CQvImage::FailAllocationAfter(int succeeding) { allocationsBeforeFailure = succeeding; }

uint8_t* CQvImage::AllocBuffer(size_t bytes)
{
    // The size check comes before allocationRefused, so a refused size does not use up the test
    // counter.
    if (bytes == 0 || bytes > core::kMaxBufferBytes)
        throw core::PictureSizeError();
    void* p = allocationRefused() ? nullptr : std::calloc(bytes, 1);
    if (!p)
        throw std::bad_alloc();
    adviseHugePages(p, bytes);
    return static_cast<uint8_t*>(p);
}

uint8_t* CQvImage::AllocPictureBuffer(int w, int h)
{
    const size_t bytes = core::bufferBytes24(w, h);
    // A zero byte count means the size is refused, and it throws PictureSizeError here instead of
    // reaching AllocBuffer.
    if (bytes == 0)
        throw core::PictureSizeError();
    return AllocBuffer(bytes);
}

void CQvImage::FreeBuffer(uint8_t*& buffer)
{
    std::free(buffer);
    buffer = nullptr;
}

void CQvImage::EnsurePixels()
{
    // Pixels already at the current size are kept as they are, not cleared. A stale buffer is
    // freed before a zero-filled one replaces it.
    if (HasPixels())
        return;
    FreePixels();
    pixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(pixels, pixelsMadeFor);
}

void CQvImage::RecordBufferSizes()
{
    // A buffer already known to be of another size keeps that record.
    const auto stamp = [this](const uint8_t* buffer, BufferShape& record) {
        if (!buffer)
            record = {};
        else if (BufferFits(buffer, record))
            record = {buffer, width, height};
    };
    stamp(pixels, pixelsMadeFor);
    stamp(basePixels, baseMadeFor);
    stamp(overPixels, overMadeFor);
    stamp(maskPixels, maskMadeFor);
}

void CQvImage::DropStaleBase()
{
    if (basePixels && !HasBase())
        FreeBase();
}

namespace {
// Replaces target by a fresh copy of source; target is freed only once the copy exists,
// so a failed allocation leaves it as it was.
void replaceWithCopy(uint8_t*& target, const uint8_t* source, size_t bytes)
{
    uint8_t* copy = CQvImage::AllocBuffer(bytes);
    std::memcpy(copy, source, bytes);
    CQvImage::FreeBuffer(target);
    target = copy;
}
} // namespace

void CQvImage::CommitToBase()
{
    // Without current pixels, only a stale base is dropped; a base at the current size is kept.
    if (!HasPixels()) {
        DropStaleBase();
        return;
    }
    replaceWithCopy(basePixels, pixels, BufferSize());
    MadeForCurrentSize(basePixels, baseMadeFor);
}

uint8_t* CQvImage::RevertToBase()
{
    if (!HasBase())
        return nullptr;
    replaceWithCopy(pixels, basePixels, BufferSize());
    MadeForCurrentSize(pixels, pixelsMadeFor);
    return pixels;
}

void CQvImage::CopyBaseToOver()
{
    if (!HasBase())
        return;
    // A current-size overlay is overwritten in place. A new one is allocated only when the overlay
    // is absent or stale.
    if (!HasOver()) {
        FreeOver();
        overPixels = AllocBuffer(BufferSize());
        MadeForCurrentSize(overPixels, overMadeFor);
    }
    std::memcpy(overPixels, basePixels, BufferSize());
}

void CQvImage::CopyOverToBase()
{
    if (!HasOver())
        return;
    replaceWithCopy(basePixels, overPixels, BufferSize());
    MadeForCurrentSize(basePixels, baseMadeFor);
}

void CQvImage::CopyOverToPixels()
{
    if (!HasOver())
        return;
    replaceWithCopy(pixels, overPixels, BufferSize());
    MadeForCurrentSize(pixels, pixelsMadeFor);
}

void CQvImage::CopyPixelsToOver()
{
    if (!HasPixels())
        return;
    replaceWithCopy(overPixels, pixels, BufferSize());
    MadeForCurrentSize(overPixels, overMadeFor);
}

void CQvImage::CopyPixelsToMask()
{
    if (!HasPixels())
        return;
    replaceWithCopy(maskPixels, pixels, BufferSize());
    MadeForCurrentSize(maskPixels, maskMadeFor);
}

void CQvImage::FillBase(uint8_t blue, uint8_t green, uint8_t red)
{
    // Tests the pointer, not HasPixels. The old base is freed before the new one is allocated, so
    // a failed allocation leaves no base.
    if (!pixels)
        return;
    FreeBuffer(basePixels);
    basePixels = AllocPictureBuffer(width, height);
    MadeForCurrentSize(basePixels, baseMadeFor);
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        uint8_t* row = basePixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = blue;
            row[x * 3 + 1] = green;
            row[x * 3 + 2] = red;
        }
    }
}

// Clearing the record matters because calloc may later return the same address, which the old
// record would then judge by its old size.
void CQvImage::FreeOver() { FreeBuffer(overPixels); overMadeFor = {}; }
void CQvImage::FreeBase() { FreeBuffer(basePixels); baseMadeFor = {}; }
void CQvImage::FreeMask() { FreeBuffer(maskPixels); maskMadeFor = {}; }
void CQvImage::FreePixels() { FreeBuffer(pixels); pixelsMadeFor = {}; }

void CQvImage::Compose()
{
    // Example for one channel byte: base 200, overlay 100 and mask 51 give (200·204 + 100·51) /
    // 255 = 45900 / 255 = 180.
    if (!HasBase() || !HasOver() || !HasMask())
        return;
    EnsurePixels();
    const size_t stride = Stride();
    const size_t rowBytes = size_t(width) * 3;
    core::Host& host = core::host();
    for (int y = 0; y < height; ++y) {
        const size_t o = size_t(y) * stride;
        const uint8_t* b = basePixels + o;
        const uint8_t* v = overPixels + o;
        const uint8_t* m = maskPixels + o;
        uint8_t* out = pixels + o;
        // (b·(255−m) + v·m) / 255 truncated: the quotient always lies in 0..255.
        for (size_t i = 0; i < rowBytes; ++i) {
            const unsigned mi = m[i];
            out[i] = static_cast<uint8_t>((b[i] * (255u - mi) + v[i] * mi) / 255u);
        }
        host.setProgressPos(host.getProgressPos() + 1);
    }
}
