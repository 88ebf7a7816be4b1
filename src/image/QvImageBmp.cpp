// BMP files read by the picture itself: uncompressed 24-bit files and 8-bit palettised
// files, into the base (with a white overlay and a half mask), into the overlay, into the
// mask, or combined into the mask by minimum or maximum. Of the headers only the
// pixel-data offset, width, height and bit count are looked at. The headers are checked
// before anything is allocated or changed; a file shorter than its headers promise is read
// as far as it goes (missing 24-bit bytes stay zero, missing 8-bit pixels take entry 0 of
// the colour table, missing table entries are zero).
#include "image/QvImage.h"

#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "resources/Ids.h"
#include "resources/StringTable.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr size_t kHeadersBytes = 54;     // file header (14) + information header (40)
constexpr size_t kPaletteBytes = 1024;   // 256 entries of blue, green, red, reserved

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Row stride of an 8-bit file: width bytes brought up to a multiple of 4.
size_t stride8(int width) { return static_cast<size_t>(((uint64_t(width) * 8u + 31u) / 8u) & ~uint64_t(3)); }

class BmpFile {
public:
    explicit BmpFile(const std::string& path) : path_(path)
    {
        f_ = std::fopen(path.c_str(), "rb");
        if (!f_)
            throw core::FileError("cannot open " + path + ": " + std::strerror(errno));
        struct stat st {};
        if (fstat(fileno(f_), &st) != 0 || !S_ISREG(st.st_mode)) {
            std::fclose(f_);
            throw core::FileError("not a regular file: " + path);
        }
        fileSize_ = static_cast<uint64_t>(st.st_size);
        uint8_t h[kHeadersBytes];
        if (fileSize_ < kHeadersBytes || std::fread(h, 1, sizeof h, f_) != sizeof h) {
            std::fclose(f_);
            throw core::FileError("BMP headers cut short: " + path);
        }
        pixelOffset = le32(h + 10);
        width = static_cast<int32_t>(le32(h + 18));
        height = static_cast<int32_t>(le32(h + 22));
        bitCount = int(uint32_t(h[28]) | (uint32_t(h[29]) << 8));
    }
    ~BmpFile() { std::fclose(f_); }
    BmpFile(const BmpFile&) = delete;
    BmpFile& operator=(const BmpFile&) = delete;

    bool isSupported() const { return bitCount == 8 || bitCount == 24; }

    // Refuses a size that is not positive or over the buffer cap and pixel data that
    // would start past the end of the file.
    void checkLayout() const
    {
        if (core::bufferBytes24(width, height) == 0)
            throw core::FileError("BMP size refused: " + path_);
        if (pixelOffset > fileSize_)
            throw core::FileError("BMP pixel data past the end of the file: " + path_);
    }

    // The colour table, read in full whatever the header says; entries the file lacks are zero.
    void readPalette(uint8_t (&palette)[kPaletteBytes])
    {
        std::memset(palette, 0, sizeof palette);
        seek(kHeadersBytes);
        readSome(palette, sizeof palette);
    }

    void seekPixels() { seek(pixelOffset); }

    // Reads up to n bytes from the current position; the count read (fewer only at the end).
    size_t readSome(uint8_t* dst, size_t n)
    {
        const size_t got = n ? std::fread(dst, 1, n, f_) : 0;
        if (got < n && std::ferror(f_))
            throw core::FileError("cannot read " + path_);
        return got;
    }

    uint32_t pixelOffset = 0;
    int32_t width = 0;
    int32_t height = 0;
    int bitCount = 0;

private:
    void seek(uint64_t pos)
    {
        if (std::fseek(f_, static_cast<long>(pos), SEEK_SET) != 0)
            throw core::FileError("cannot read " + path_);
    }

    std::string path_;
    FILE* f_ = nullptr;
    uint64_t fileSize_ = 0;
};

// A buffer freed unless released.
class OwnedBuffer {
public:
    explicit OwnedBuffer(uint8_t* p) : p_(p) {}
    ~OwnedBuffer() { CQvImage::FreeBuffer(p_); }
    OwnedBuffer(const OwnedBuffer&) = delete;
    OwnedBuffer& operator=(const OwnedBuffer&) = delete;
    uint8_t* get() const { return p_; }
    uint8_t* release()
    {
        uint8_t* p = p_;
        p_ = nullptr;
        return p;
    }
private:
    uint8_t* p_;
};

// Reads the file's rows into a zero-filled buffer of its size, 24-bit rows byte for byte,
// 8-bit rows through the colour table; with rowSteps each row is one progress step.
void readRows(BmpFile& f, uint8_t* buffer, bool rowSteps)
{
    const size_t stride = core::stride24(f.width);
    if (f.bitCount == 24) {
        f.seekPixels();
        for (int y = 0; y < f.height; ++y) {
            std::optional<core::RowStep> step;
            if (rowSteps)
                step.emplace();
            f.readSome(buffer + size_t(y) * stride, stride);
        }
        return;
    }
    uint8_t palette[kPaletteBytes];
    f.readPalette(palette);
    f.seekPixels();
    const size_t fileStride = stride8(f.width);
    std::vector<uint8_t> indices(fileStride);
    for (int y = 0; y < f.height; ++y) {
        std::optional<core::RowStep> step;
        if (rowSteps)
            step.emplace();
        const size_t got = f.readSome(indices.data(), fileStride);
        std::fill(indices.begin() + std::ptrdiff_t(got), indices.end(), uint8_t(0));
        uint8_t* row = buffer + size_t(y) * stride;
        for (int x = 0; x < f.width; ++x) {
            const uint8_t* entry = palette + size_t(indices[size_t(x)]) * 4;
            row[size_t(x) * 3 + 0] = entry[0];
            row[size_t(x) * 3 + 1] = entry[1];
            row[size_t(x) * 3 + 2] = entry[2];
        }
    }
}

void showMessage(int stringId)
{
    core::host().messageBox(res::LoadString(stringId), core::MsgButtons::Ok, core::MsgIcon::Warning);
}

// The mask readers' progress: the bar, the status text and a range of rows, the bar
// empty whatever the step before left in it.
void startMaskProgress(int rows)
{
    core::Host& host = core::host();
    host.showProgress();
    host.setStatusText("マスクを開く");
    host.setProgressRange(0, rows);
    host.setProgressPos(0);
}

} // namespace

// Only 24-bit files can become the base; any other file, like one whose headers are
// refused, leaves the picture as it was and fails as an unreadable file.
void CQvImage::LoadBitmapAsBase(const std::string& path)
{
    BmpFile f(path);
    if (f.bitCount != 24)
        throw core::FileError("BMP bit count not readable as a picture: " + path);
    f.checkLayout();
    OwnedBuffer base(AllocPictureBuffer(f.width, f.height));
    OwnedBuffer over(AllocPictureBuffer(f.width, f.height));
    readRows(f, base.get(), false);
    const size_t stride = core::stride24(f.width);
    for (int y = 0; y < f.height; ++y)
        std::memset(over.get() + size_t(y) * stride, 255, size_t(f.width) * 3);

    // Buffers of the old size would no longer fit the picture.
    if (f.width != width || f.height != height) {
        FreePixels();
        FreeMask();
    }
    width = f.width;
    height = f.height;
    bytesPerPixel = 3;
    FreeBase();
    basePixels = base.release();
    FreeOver();
    overPixels = over.release();
    SetMaskLevel(128);
}

void CQvImage::LoadOverBitmap(const std::string& path)
{
    BmpFile f(path);
    if (f.width != width || f.height != height) {
        showMessage(res::IDS_BMP_SIZE_DIFFERS);
        return;
    }
    if (!f.isSupported())
        return;
    f.checkLayout();
    OwnedBuffer over(AllocPictureBuffer(width, height));
    readRows(f, over.get(), false);
    FreeOver();
    overPixels = over.release();
    if (maskPixels && basePixels && overPixels)
        Compose();
}

bool CQvImage::LoadMaskBitmap(const std::string& path)
{
    BmpFile f(path);
    if (f.width != width || f.height != height) {
        showMessage(res::IDS_BMP_SIZE_DIFFERS);
        return false;
    }
    startMaskProgress(height);
    if (!f.isSupported()) {
        showMessage(res::IDS_BMP_UNSUPPORTED);
        return false;
    }
    f.checkLayout();
    OwnedBuffer mask(AllocPictureBuffer(width, height));
    readRows(f, mask.get(), true);
    FreeMask();
    maskPixels = mask.release();
    return true;
}

// Without a mask there is nothing to combine with: false, the file is not read.
bool CQvImage::CombineMaskBitmap(const std::string& path, bool darker)
{
    if (!maskPixels)
        return false;
    BmpFile f(path);
    if (f.width != width || f.height != height) {
        showMessage(res::IDS_BMP_SIZE_DIFFERS);
        return false;
    }
    startMaskProgress(2 * height);
    if (!f.isSupported()) {
        showMessage(res::IDS_BMP_UNSUPPORTED);
        return false;
    }
    f.checkLayout();
    OwnedBuffer fileMask(AllocPictureBuffer(width, height));
    readRows(f, fileMask.get(), true);
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        uint8_t* row = maskPixels + size_t(y) * stride;
        const uint8_t* fileRow = fileMask.get() + size_t(y) * stride;
        for (size_t i = 0; i < stride; ++i)
            row[i] = darker ? std::min(row[i], fileRow[i]) : std::max(row[i], fileRow[i]);
    }
    return true;
}
