#pragma once
// The imaging library's entry points as the program calls them, shared by the modules
// that export them and by the loader that binds them at run time. A handle is a heap
// block: a 40-byte bitmap information header (little-endian: width at 4, height at 8,
// bit count as 16 bits at 14) followed by the rows, bottom row first, each row blue,
// green, red padded to a multiple of 4 bytes. Handles are allocated with malloc and
// released with free, so that a loaded picture's block can become its pixel buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>

using Ik5Handle = void*;

extern "C" {
using Ik5FileLoadFn = Ik5Handle (*)(const char* path, int, int, const char*, const char*, const char*);
using Ik5CreateImageFn = Ik5Handle (*)(int width, int height, int bitCount, int red, int green, int blue, int,
                                       const char*, const char*, const char*);
using Ik5JpegFileSaveFn = int (*)(const char* path, Ik5Handle handle, int progressive, int quality, int,
                                  const char*, int, const char*, const char*, const char*);
using Ik5BmpFileSaveFn = int (*)(const char* path, Ik5Handle handle, int, int, const char*, const char*,
                                 const char*);
using Ik5PngFileSaveFn = int (*)(const char* path, Ik5Handle handle, int interlace, int, int, int, int,
                                 const char*, int, const char*, const char*, const char*);
using Ik5TiffFileSaveFn = int (*)(const char* path, Ik5Handle handle, int compression, int, int, const char*,
                                  int, const char*, const char*, const char*);
using Ik5FreeMemoryFn = void (*)(Ik5Handle handle);
// A picture sampled by nearest neighbour to width × height, decoding only the rows it
// samples; null when the file cannot be sampled that way (a whole load then decides).
using Ik5FileLoadSampledFn = Ik5Handle (*)(const char* path, int width, int height);
}

namespace ik5 {

// Module file names, looked up in the executable's folder. The first module makes and
// frees pictures, the second reads and writes picture files.
inline constexpr const char* kComModule = "libkuorin_ik5com.so";
inline constexpr const char* kFileModule = "libkuorin_ik5file.so";

inline constexpr size_t kHeaderBytes = 40;
// Compression argument of the TIFF save that asks for PackBits.
inline constexpr int kTiffPackBits = 5;

inline int32_t readLe32(const uint8_t* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}

// Header fields of a handle (the handle must be live).
inline int32_t handleWidth(const void* h) { return readLe32(static_cast<const uint8_t*>(h) + 4); }
inline int32_t handleHeight(const void* h) { return readLe32(static_cast<const uint8_t*>(h) + 8); }
inline int handleBitCount(const void* h)
{
    const uint8_t* p = static_cast<const uint8_t*>(h) + 14;
    return int(uint32_t(p[0]) | (uint32_t(p[1]) << 8));
}
// The rows, right after the header.
inline uint8_t* handleBits(void* h) { return static_cast<uint8_t*>(h) + kHeaderBytes; }
inline const uint8_t* handleBits(const void* h) { return static_cast<const uint8_t*>(h) + kHeaderBytes; }

} // namespace ik5
