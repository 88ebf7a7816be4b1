// Saving the current picture or the mask as JPEG, BMP, PNG or TIFF through the imaging
// library: a library image of the picture's size, the format's options asked through
// core::saveOptions() (JPEG, PNG and TIFF), the rows copied behind the image's header
// row by row with progress, then the format's save call.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/SaveOptions.h"
#include "image/Ik5.h"

#include <cstring>

namespace {

enum SaveFormat { kJpeg = 0, kBmp = 1, kPng = 2, kTiff = 3 };

bool saveRows(CQvImage& image, const uint8_t* rows, const std::string& path, int format, const char* statusLead)
{
    // Nothing to save: no buffer is read and no library image is made.
    if (!rows || image.BufferSize() == 0)
        return false;

    core::Host& host = core::host();
    host.showProgress();
    host.setStatusText(std::string(statusLead) + path + "”");
    host.setProgressRange(0, image.height);
    // The bar starts empty, whatever the step before left in it.
    host.setProgressPos(0);

    image.ReleaseImageHandle();
    image.imageHandle = IK5CreateImage(image.width, image.height, 24, 255, 255, 255, 0, "", "", "");
    if (!image.imageHandle)
        return false;

    int quality = 0, progressive = 0, interlace = 0, compression = 0;
    bool confirmed = true;
    core::SaveOptions& options = core::saveOptions();
    switch (format) {
    case kJpeg: {
        int q = 0, p = 0;
        confirmed = options.askJpeg(q, p);
        quality = q;
        progressive = p == 1 ? 1 : 0;
        break;
    }
    case kBmp:
        break;
    case kPng: {
        int i = 0;
        confirmed = options.askPng(i);
        interlace = i == 1 ? 1 : 0;
        break;
    }
    case kTiff: {
        // OK with neither radio chosen saves uncompressed.
        int choice = -1;
        confirmed = options.askTiff(choice);
        compression = choice == 1 ? ik5::kTiffPackBits : 0;
        break;
    }
    default:
        confirmed = false;
        break;
    }
    // A cancelled or unknown save keeps no library image.
    if (!confirmed) {
        image.ReleaseImageHandle();
        return false;
    }

    const size_t stride = image.Stride();
    uint8_t* bits = ik5::handleBits(image.imageHandle);
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        std::memcpy(bits + size_t(y) * stride, rows + size_t(y) * stride, stride);
    }

    const char* p = path.c_str();
    int written = 0;
    switch (format) {
    case kJpeg: written = IK5JpegFileSave(p, image.imageHandle, progressive, quality, 0, "", 0, "", "", ""); break;
    case kBmp: written = IK5BmpFileSave(p, image.imageHandle, 0, 0, "", "", ""); break;
    case kPng: written = IK5PngFileSave(p, image.imageHandle, interlace, 0, 0, 0, 0, "", 0, "", "", ""); break;
    case kTiff: written = IK5TiffFileSave(p, image.imageHandle, compression, 0, 0, "", 0, "", "", ""); break;
    }
    // A failed write keeps the library image until the next save or the destructor.
    if (!written)
        return false;
    image.ReleaseImageHandle();
    return true;
}

} // namespace

bool CQvImage::SaveImage(const std::string& path, int format)
{
    return saveRows(*this, pixels, path, format, "保存　：　”");
}

bool CQvImage::SaveMask(const std::string& path, int format)
{
    return saveRows(*this, maskPixels, path, format, "マスクを保存　：　”");
}
