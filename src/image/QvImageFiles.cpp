// Snapshot files (little-endian int32 width, int32 height, then the rows exactly as in
// memory) and raw row files (the base rows alone, no header).
#include "image/QvImage.h"

#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

class File {
public:
    File(const std::string& path, const char* mode) : path_(path), f_(nullptr)
    {
        f_ = std::fopen(path.c_str(), mode);
        if (!f_)
            fail("cannot open");
    }
    ~File()
    {
        if (f_)
            std::fclose(f_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // withErrno: the failure came from a system call that set errno.
    [[noreturn]] void fail(const char* what, bool withErrno = true) const
    {
        std::string msg = std::string(what) + " " + path_;
        if (withErrno && errno)
            msg += std::string(": ") + std::strerror(errno);
        throw core::FileError(msg);
    }

    void write(const void* data, size_t bytes)
    {
        if (bytes && std::fwrite(data, 1, bytes, f_) != bytes)
            fail("cannot write");
    }
    // Bytes actually read; fewer than asked only at the end of the file.
    size_t readSome(void* data, size_t bytes)
    {
        const size_t got = bytes ? std::fread(data, 1, bytes, f_) : 0;
        if (got < bytes && std::ferror(f_))
            fail("cannot read");
        return got;
    }
    void readAll(void* data, size_t bytes)
    {
        if (readSome(data, bytes) != bytes)
            fail("file too short:", false);
    }
    uint64_t size() const
    {
        struct stat st {};
        if (fstat(fileno(f_), &st) != 0)
            fail("cannot read");
        if (!S_ISREG(st.st_mode))
            fail("not a regular file:", false);
        return static_cast<uint64_t>(st.st_size);
    }
    // Flushes and closes; a failure here is a failed write (full disk).
    void close()
    {
        FILE* f = f_;
        f_ = nullptr;
        if (std::fclose(f) != 0)
            fail("cannot write");
    }

private:
    std::string path_;
    FILE* f_;
};

struct Header {
    int32_t width;
    int32_t height;
};

void putLE32(uint8_t* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

int32_t getLE32(const uint8_t* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}

Header readHeader(File& f)
{
    uint8_t raw[8];
    f.readAll(raw, sizeof raw);
    return Header{getLE32(raw), getLE32(raw + 4)};
}

// Reads a whole snapshot into a new buffer after checking that its header describes an
// acceptable picture and that the file holds every row. Nothing is allocated for a
// refused file.
uint8_t* readSnapshot(const std::string& path, Header& h)
{
    File f(path, "rb");
    h = readHeader(f);
    const size_t bytes = core::bufferBytes24(h.width, h.height);
    if (bytes == 0)
        throw core::FileError("snapshot size refused: " + path);
    if (f.size() < 8 + static_cast<uint64_t>(bytes))
        throw core::FileError("snapshot shorter than its rows: " + path);
    uint8_t* buffer = CQvImage::AllocBuffer(bytes);
    try {
        f.readAll(buffer, bytes);
    } catch (...) {
        CQvImage::FreeBuffer(buffer);
        throw;
    }
    return buffer;
}

} // namespace

void CQvImage::WriteTempFile(const std::string& path)
{
    // Refused before the file is touched, so an existing snapshot is kept.
    if (!HasPixels() || BufferSize() == 0)
        throw core::FileError("no picture to write: " + path);
    const size_t stride = Stride();
    File f(path, "wb");
    uint8_t raw[8];
    putLE32(raw, width);
    putLE32(raw + 4, height);
    f.write(raw, sizeof raw);
    core::Host& host = core::host();
    for (int y = 0; y < height; ++y) {
        host.pumpEvents();
        f.write(pixels + size_t(y) * stride, stride);
    }
    f.close();
}

// A snapshot of another size takes the picture's place with its size; the other
// buffers, which would no longer match it, are freed.
void CQvImage::ReadTempFile(const std::string& path)
{
    Header h{};
    uint8_t* buffer = readSnapshot(path, h);
    if (h.width != width || h.height != height) {
        FreeBase();
        FreeOver();
        FreeMask();
    }
    FreeBuffer(pixels);
    pixels = buffer;
    width = h.width;
    height = h.height;
    MadeForCurrentSize(pixels, pixelsMadeFor);
}

void CQvImage::ReadTempFileToBase(const std::string& path)
{
    Header h{};
    uint8_t* buffer = readSnapshot(path, h);
    if (h.width != width || h.height != height) {
        FreePixels();
        FreeOver();
        FreeMask();
    }
    FreeBuffer(basePixels);
    basePixels = buffer;
    width = h.width;
    height = h.height;
    MadeForCurrentSize(basePixels, baseMadeFor);
}

int CQvImage::ReadTempFileWidth(const std::string& path)
{
    File f(path, "rb");
    return readHeader(f).width;
}

int CQvImage::ReadTempFileHeight(const std::string& path)
{
    File f(path, "rb");
    return readHeader(f).height;
}

void CQvImage::WriteBaseRows(const std::string& path)
{
    if (!HasBase() || BufferSize() == 0)
        throw core::FileError("no base rows to write: " + path);
    const size_t stride = Stride();
    File f(path, "wb");
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        f.write(basePixels + size_t(y) * stride, stride);
    }
    f.close();
}

// Rows that a short file lacks are read as zeros (black, zero pad).
void CQvImage::ReadBaseRows(const std::string& path)
{
    if (!HasBase() || BufferSize() == 0)
        throw core::FileError("no base to read rows into: " + path);
    const size_t stride = Stride();
    File f(path, "rb");
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        uint8_t* row = basePixels + size_t(y) * stride;
        const size_t got = f.readSome(row, stride);
        if (got < stride)
            std::memset(row + got, 0, stride - got);
    }
}

void CQvImage::DeleteFileIfExists(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return;
    std::fclose(f);
    if (std::remove(path.c_str()) != 0)
        throw core::FileError("cannot delete " + path + ": " + std::strerror(errno));
}
