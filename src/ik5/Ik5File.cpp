// Picture files: JPEG reading, JPEG, BMP, PNG and TIFF writing. Every failure is a null
// handle or a 0 result; no codec error ends the process or prints to the terminal
// beyond what the codec library itself logs.
#include "ik5/Ik5Handle.h"

#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
    void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

struct TjCloser {
    void operator()(void* h) const { if (h) tjDestroy(h); }
};
using TjPtr = std::unique_ptr<void, TjCloser>;

// Whole file into memory; false when unreadable, empty or larger than the buffer cap.
bool readWholeFile(const char* path, std::vector<unsigned char>& out)
{
    FilePtr f(std::fopen(path, "rb"));
    if (!f)
        return false;
    struct stat st;
    if (fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        uint64_t(st.st_size) > core::kMaxBufferBytes)
        return false;
    try {
        out.resize(size_t(st.st_size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return std::fread(out.data(), 1, out.size(), f.get()) == out.size();
}

// Inverted CMYK (the usual JPEG convention: 255 = no ink) to blue, green, red.
inline uint8_t inkToByte(unsigned c, unsigned k) { return uint8_t((c * k + 127u) / 255u); }

void* decodeJpeg(const std::vector<unsigned char>& data)
{
    TjPtr tj(tjInitDecompress());
    if (!tj)
        return nullptr;
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data.data(), static_cast<unsigned long>(data.size()), &w, &h, &subsamp,
                            &colorspace) != 0)
        return nullptr;
    // allocHandle24 refuses sizes over the cap before anything is allocated.
    void* handle = ik5::allocHandle24(w, h);
    if (!handle)
        return nullptr;
    const size_t stride = core::stride24(w);
    uint8_t* bits = ik5::handleBits(handle);
    // A warning means damaged data (a truncated file among them): the load fails.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    bool ok = false;
    if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) {
        const uint64_t cmykBytes = uint64_t(w) * 4u * uint64_t(h);
        if (cmykBytes <= core::kMaxBufferBytes) {
            std::unique_ptr<uint8_t[]> cmyk(new (std::nothrow) uint8_t[size_t(cmykBytes)]);
            if (cmyk && tjDecompress2(tj.get(), data.data(), static_cast<unsigned long>(data.size()), cmyk.get(),
                                      w, w * 4, h, TJPF_CMYK, flags) == 0) {
                for (int t = 0; t < h; ++t) {
                    const uint8_t* src = cmyk.get() + size_t(t) * size_t(w) * 4u;
                    uint8_t* dst = bits + size_t(h - 1 - t) * stride;
                    for (int x = 0; x < w; ++x, src += 4) {
                        dst[x * 3 + 0] = inkToByte(src[2], src[3]);
                        dst[x * 3 + 1] = inkToByte(src[1], src[3]);
                        dst[x * 3 + 2] = inkToByte(src[0], src[3]);
                    }
                }
                ok = true;
            }
        }
    } else {
        // Straight into the handle's rows, bottom row first; grey is widened by the decoder.
        ok = tjDecompress2(tj.get(), data.data(), static_cast<unsigned long>(data.size()), bits, w, int(stride), h,
                           TJPF_BGR, flags | TJFLAG_BOTTOMUP) == 0;
    }
    if (!ok) {
        std::free(handle);
        return nullptr;
    }
    const size_t used = size_t(w) * 3u;
    if (used != stride)
        for (int y = 0; y < h; ++y)
            std::memset(bits + size_t(y) * stride + used, 0, stride - used);
    return handle;
}

// Writes the chunks to path; a file that could not be written completely is removed.
bool writeFile(const char* path, std::initializer_list<std::pair<const void*, size_t>> chunks)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    bool ok = true;
    for (const auto& [p, n] : chunks)
        ok = ok && (n == 0 || std::fwrite(p, 1, n, f) == n);
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        std::remove(path);
    return ok;
}

// PNG writing with libpng's error jump kept free of objects that need destruction.
bool writePng(const char* path, const ik5::Picture& pic, bool interlace, std::vector<png_bytep>& rows)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;   // read after a possible error jump
    if (png && info) {
        if (setjmp(png_jmpbuf(png)) == 0) {
            png_init_io(png, f);
            png_set_IHDR(png, info, png_uint_32(pic.width), png_uint_32(pic.height), 8, PNG_COLOR_TYPE_RGB,
                         interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            png_set_bgr(png);
            png_write_image(png, rows.data());
            png_write_end(png, nullptr);
            ok = true;
        }
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    const bool written = (std::fclose(f) == 0) && ok;
    if (!written)
        std::remove(path);
    return written;
}

// Errors of the row-skipping decoder: an error jumps back, a warning (damaged data) is
// remembered and fails the load, as the whole-picture decoder stops on warnings.
struct SampledErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned;
};

void sampledErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<SampledErrors*>(info->err)->jump, 1); }

void sampledMessage(j_common_ptr info, int level)
{
    if (level < 0)
        reinterpret_cast<SampledErrors*>(info->err)->warned = true;
}

// Nearest-neighbour sampling of a baseline JPEG to w × h, decoding only the source rows
// it samples (the others are skipped in the decoder). Null when the picture cannot be
// sampled this way (progressive, CMYK, damaged, unreadable): the caller then decodes it
// whole, which gives the same bytes or the same failure.
void* sampleJpeg(const std::vector<unsigned char>& data, int w, int h)
{
    jpeg_decompress_struct info;
    SampledErrors errors;
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = sampledErrorExit;
    errors.mgr.emit_message = sampledMessage;
    errors.warned = false;
    void* volatile handle = nullptr;
    unsigned char* volatile line = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(handle);
        std::free(line);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.progressive_mode ||
        info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        std::longjmp(errors.jump, 1);
    info.out_color_space = JCS_EXT_BGR;
    const int srcW = int(info.image_width);
    const int srcH = int(info.image_height);
    // The whole-picture decoder refuses sources over the buffer cap: so does this one.
    if (core::bufferBytes24(srcW, srcH) == 0)
        std::longjmp(errors.jump, 1);
    jpeg_start_decompress(&info);
    if (int(info.output_width) != srcW || int(info.output_height) != srcH || info.output_components != 3)
        std::longjmp(errors.jump, 1);
    handle = ik5::allocHandle24(w, h);
    line = static_cast<unsigned char*>(std::malloc(size_t(srcW) * 3));
    if (!handle || !line)
        std::longjmp(errors.jump, 1);
    const double kx = double(srcW) / w;
    const double ky = double(srcH) / h;
    const size_t stride = core::stride24(w);
    uint8_t* bits = ik5::handleBits(handle);
    std::memset(bits, 0, stride * size_t(h));
    int decodedRow = -1;   // the top-down source row now in `line`
    // Picture rows count from the bottom, the decoder's from the top: the top picture
    // row samples the first source row the decoder meets.
    for (int y = h - 1; y >= 0; --y) {
        int sy = core::truncToInt(y * ky);
        if (sy > srcH - 1)
            sy = srcH - 1;
        const int topDown = srcH - 1 - sy;
        if (topDown != decodedRow) {
            if (JDIMENSION(topDown) > info.output_scanline)
                jpeg_skip_scanlines(&info, JDIMENSION(topDown) - info.output_scanline);
            JSAMPROW rows[1] = {line};
            if (jpeg_read_scanlines(&info, rows, 1) != 1)
                std::longjmp(errors.jump, 1);
            decodedRow = topDown;
        }
        uint8_t* out = bits + size_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            int sx = core::truncToInt(x * kx);
            if (sx > srcW - 1)
                sx = srcW - 1;
            std::memcpy(out + size_t(x) * 3, line + size_t(sx) * 3, 3);
        }
    }
    // The rest of the data is still read, so that damage anywhere fails the load.
    if (info.output_scanline < info.output_height)
        jpeg_skip_scanlines(&info, info.output_height - info.output_scanline);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(line);
    if (errors.warned) {
        std::free(handle);
        return nullptr;
    }
    return handle;
}

} // namespace

IK5_EXPORT Ik5Handle IK5FileLoadSampled(const char* path, int width, int height)
{
    if (!path || width <= 0 || height <= 0)
        return nullptr;
    std::vector<unsigned char> data;
    if (!readWholeFile(path, data))
        return nullptr;
    return sampleJpeg(data, width, height);
}

IK5_EXPORT Ik5Handle IK5FileLoad(const char* path, int, int, const char*, const char*, const char*)
{
    if (!path)
        return nullptr;
    std::vector<unsigned char> data;
    if (!readWholeFile(path, data))
        return nullptr;
    return decodeJpeg(data);
}

IK5_EXPORT int IK5JpegFileSave(const char* path, Ik5Handle handle, int progressive, int quality, int,
                               const char*, int, const char*, const char*, const char*)
{
    ik5::Picture pic;
    if (!path || !ik5::viewHandle(handle, pic))
        return 0;
    quality = quality < 0 ? 0 : (quality > 100 ? 100 : quality);
    TjPtr tj(tjInitCompress());
    if (!tj)
        return 0;
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Full colour resolution for high qualities, the usual 2 × 2 chroma below.
    const int subsamp = quality >= 90 ? TJSAMP_444 : TJSAMP_420;
    const int flags = TJFLAG_BOTTOMUP | (progressive ? TJFLAG_PROGRESSIVE : 0);
    if (tjCompress2(tj.get(), pic.bits, pic.width, int(pic.stride), pic.height, TJPF_BGR, &jpeg, &size, subsamp,
                    quality, flags) != 0) {
        tjFree(jpeg);
        return 0;
    }
    const bool ok = writeFile(path, {{jpeg, size_t(size)}});
    tjFree(jpeg);
    return ok ? 1 : 0;
}

IK5_EXPORT int IK5BmpFileSave(const char* path, Ik5Handle handle, int, int, const char*, const char*,
                              const char*)
{
    ik5::Picture pic;
    if (!path || !ik5::viewHandle(handle, pic))
        return 0;
    const size_t bytes = pic.stride * size_t(pic.height);
    uint8_t header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    ik5::writeLe32(header + 2, uint32_t(54 + bytes));
    ik5::writeLe32(header + 10, 54);
    ik5::writeLe32(header + 14, 40);
    ik5::writeLe32(header + 18, uint32_t(pic.width));
    ik5::writeLe32(header + 22, uint32_t(pic.height));
    header[26] = 1;    // planes
    header[28] = 24;   // bit count; compression 0 (none)
    ik5::writeLe32(header + 34, uint32_t(bytes));
    return writeFile(path, {{header, sizeof header}, {pic.bits, bytes}}) ? 1 : 0;
}

IK5_EXPORT int IK5PngFileSave(const char* path, Ik5Handle handle, int interlace, int, int, int, int,
                              const char*, int, const char*, const char*, const char*)
{
    ik5::Picture pic;
    if (!path || !ik5::viewHandle(handle, pic))
        return 0;
    std::vector<png_bytep> rows;
    try {
        rows.resize(size_t(pic.height));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int t = 0; t < pic.height; ++t)
        rows[size_t(t)] = const_cast<png_bytep>(pic.topRow(t));
    return writePng(path, pic, interlace != 0, rows) ? 1 : 0;
}

IK5_EXPORT int IK5TiffFileSave(const char* path, Ik5Handle handle, int compression, int, int, const char*, int,
                               const char*, const char*, const char*)
{
    ik5::Picture pic;
    if (!path || !ik5::viewHandle(handle, pic))
        return 0;
    uint16_t scheme;
    if (compression == 0)
        scheme = COMPRESSION_NONE;
    else if (compression == ik5::kTiffPackBits)
        scheme = COMPRESSION_PACKBITS;
    else
        return 0;
    std::vector<uint8_t> rgb;
    try {
        rgb.resize(size_t(pic.width) * 3u);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    TIFF* tif = TIFFOpen(path, "w");
    if (!tif)
        return 0;
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(pic.width)) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(pic.height)) &&
              TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, scheme) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    for (int t = 0; ok && t < pic.height; ++t) {
        const uint8_t* src = pic.topRow(t);
        for (int x = 0; x < pic.width; ++x) {
            rgb[size_t(x) * 3 + 0] = src[x * 3 + 2];
            rgb[size_t(x) * 3 + 1] = src[x * 3 + 1];
            rgb[size_t(x) * 3 + 2] = src[x * 3 + 0];
        }
        ok = TIFFWriteScanline(tif, rgb.data(), uint32_t(t), 0) == 1;
    }
    ok = ok && TIFFWriteDirectory(tif) == 1;
    TIFFClose(tif);
    if (!ok)
        std::remove(path);
    return ok ? 1 : 0;
}
