/*
 * Turns mosaic settings into a fixed block of bytes and back: a four-byte tag, then each value as
 * a little-endian 32-bit integer in the order values() lists them. values() and setValues() must
 * list the fields in the same order, because toBytes and fromBytes take index i to mean the same
 * field both ways. readSettingsFile reads at most kSize bytes and reports an open or read failure
 * separately from a wrong format. writeSettingsFile writes a uniquely named temporary file, syncs
 * it and renames it over the target.
 */
#include "mosaic/MosaicSettingsFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace mosaic {
namespace {

constexpr char kTag[4] = {'P', 'P', 'T', 'M'};

// Stores v least significant byte first on any host; going through uint32_t keeps the
// two's-complement bits, so -1 becomes FF FF FF FF.
void putLe32(uint8_t* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

int32_t getLe32(const uint8_t* p)
{
    const uint32_t u = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    return static_cast<int32_t>(u);
}

// write may accept fewer bytes than asked, so this loops until all are written; EINTR retries, any
// other error returns false.
bool writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::array<int32_t, MosaicSettingsFile::kValueCount> MosaicSettingsFile::values() const
{
    return {mosaicWidth, mosaicHeight, cellWidth, cellHeight,
            tileCorrection, backgroundCorrection, blendPercent, scatter1, scatter2, shapeRecognition,
            weightRedHue, weightGreenSaturation, weightBlueBrightness, diffusionStrength,
            keepMosaicAspect, keepCellAspect, correctTiles, correctBackground, blendBackground,
            selectOptimal, selectLimited, selectDot, methodRgb, methodHsv,
            pattern0, pattern1, pattern2, pattern3, pattern4,
            coefBelowRight, coefBelowLeft, coefBelow, coefRight};
}

void MosaicSettingsFile::setValues(const std::array<int32_t, kValueCount>& v)
{
    // Same order as values(); a field moved in one list but not the other would load into the
    // wrong member.
    int32_t* fields[kValueCount] = {&mosaicWidth, &mosaicHeight, &cellWidth, &cellHeight,
            &tileCorrection, &backgroundCorrection, &blendPercent, &scatter1, &scatter2, &shapeRecognition,
            &weightRedHue, &weightGreenSaturation, &weightBlueBrightness, &diffusionStrength,
            &keepMosaicAspect, &keepCellAspect, &correctTiles, &correctBackground, &blendBackground,
            &selectOptimal, &selectLimited, &selectDot, &methodRgb, &methodHsv,
            &pattern0, &pattern1, &pattern2, &pattern3, &pattern4,
            &coefBelowRight, &coefBelowLeft, &coefBelow, &coefRight};
    for (size_t i = 0; i < kValueCount; ++i)
        *fields[i] = v[i];
}

std::array<uint8_t, MosaicSettingsFile::kSize> MosaicSettingsFile::toBytes() const
{
    std::array<uint8_t, kSize> bytes{};
    std::memcpy(bytes.data(), kTag, 4);
    const auto v = values();
    for (size_t i = 0; i < kValueCount; ++i)
        putLe32(bytes.data() + 4 + 4 * i, v[i]);
    return bytes;
}

bool MosaicSettingsFile::fromBytes(const uint8_t* data, size_t size)
{
    // Short input or a different tag is refused before any field is set, so the object keeps its
    // previous values. Value i sits at offset 4 + 4*i, so the last one, coefRight, is at 132.
    if (size < kSize || std::memcmp(data, kTag, 4) != 0)
        return false;
    std::array<int32_t, kValueCount> v{};
    for (size_t i = 0; i < kValueCount; ++i)
        v[i] = getLe32(data + 4 + 4 * i);
    setValues(v);
    return true;
}

SettingsReadResult readSettingsFile(const std::string& path, MosaicSettingsFile& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return SettingsReadResult::OpenFailed;
    // Only the first 136 bytes matter; anything after them is ignored.
    std::array<uint8_t, MosaicSettingsFile::kSize> bytes{};
    size_t got = 0;
    bool readError = false;
    // End of file (n == 0) stops early with got below kSize, which fromBytes then reports as a
    // wrong format.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            readError = true;
            break;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // A read error is reported the same way as a failed open, not as a wrong format.
    if (readError)
        return SettingsReadResult::OpenFailed;
    return out.fromBytes(bytes.data(), got) ? SettingsReadResult::Ok : SettingsReadResult::WrongFormat;
}

bool writeSettingsFile(const std::string& path, const MosaicSettingsFile& settings)
{
    static std::atomic<unsigned> serial{0};
    const auto bytes = settings.toBytes();
    std::string temp;
    int fd = -1;
    // With O_EXCL, open fails if the name already exists; only EEXIST moves on to the next serial,
    // up to 100 names, and any other error gives up at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    // fsync and close run even after a failed write so the descriptor is always released, and ok
    // stays false if any step failed.
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    // rename swaps the new file in as one step, so path holds either the old or the complete new
    // contents; on any failure the temporary file is removed.
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

// Checks only that the file opens for reading, without looking at its contents.
bool settingsFileReadable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace mosaic
