/*
 * Implements the registry lookup, argument parsing, snapshot conversion and the timed run behind
 * filter_bench. Snapshots are read and written through a picture object and held as a Picture of
 * padded bottom-up rows. Preview rows instead get an upright, unpadded Crop converted from that
 * Picture and back. runRow builds a fresh picture or crop from IN on every call, times only the
 * filter work and converts the result into OUT, so repeated runs never feed one result into the
 * next.
 */
#include "FilterRegistry.h"

#include "core/Numeric.h"
#include "core/RecordingHost.h"

#include <charconv>
#include <chrono>
#include <cstring>

namespace filter_bench {

Registry& registry()
{
    static Registry table;   // built on first use, so every family's static object finds it
    return table;
}

// Linear scan in registration order; if two rows share a name, the one added first is returned.
const Row* Registry::find(const std::string& name) const
{
    for (const Row& row : rows_)
        if (row.name == name)
            return &row;
    return nullptr;
}

// Empty pieces are kept: "1,,2" gives three tokens with an empty middle one, and a trailing comma
// adds an empty last token, which the parsers then reject.
std::vector<std::string> splitArgs(const std::string& text)
{
    std::vector<std::string> tokens;
    if (text.empty())
        return tokens;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // With no comma left, npos takes the rest of the text as the last token.
        tokens.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return tokens;
}

namespace detail {

long long parseInteger(const std::string& token)
{
    long long value = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // ptr != end rejects trailing text such as "3x". An out-of-range value sets ec, and a leading
    // plus sign or space fails because from_chars accepts neither.
    if (token.empty() || ec != std::errc() || ptr != end)
        throw ArgumentError("not an integer: \"" + token + "\"");
    return value;
}

double parseReal(const std::string& token)
{
    // from_chars reads the C locale's notation whatever the process locale is.
    double value = 0;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (token.empty() || ec != std::errc() || ptr != end)
        throw ArgumentError("not a real number: \"" + token + "\"");
    return value;
}

} // namespace detail

// Crop row y is copied from picture row height−1−y, which turns the bottom-up rows upright and
// drops the padding. For width 5, each 15-byte row is read from its padded snapshot row.
Crop cropFromPicture(const Picture& picture)
{
    Crop crop;
    crop.width = picture.width;
    crop.height = picture.height;
    const size_t rowBytes = size_t(picture.width) * 3;
    const size_t stride = core::stride24(picture.width);
    crop.bgr.resize(rowBytes * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(crop.bgr.data() + size_t(y) * rowBytes,
                    picture.rows.data() + size_t(picture.height - 1 - y) * stride, rowBytes);
    return crop;
}

Picture pictureFromCrop(const Crop& crop)
{
    Picture picture;
    picture.width = crop.width;
    picture.height = crop.height;
    const size_t rowBytes = size_t(crop.width) * 3;
    const size_t stride = core::stride24(crop.width);
    // Zero-filling the whole buffer first leaves the padding bytes zero, since only rowBytes of
    // each stride are copied in.
    picture.rows.assign(stride * size_t(crop.height), 0);
    for (int y = 0; y < crop.height; ++y)
        std::memcpy(picture.rows.data() + size_t(crop.height - 1 - y) * stride,
                    crop.bgr.data() + size_t(y) * rowBytes, rowBytes);
    return picture;
}

namespace {

// A picture object holding `picture` in pixels, as a document holds a loaded picture.
void fill(CQvImage& image, const Picture& picture)
{
    image.width = picture.width;
    image.height = picture.height;
    image.bytesPerPixel = 3;
    image.bitCount = 24;
    image.pixels = CQvImage::AllocPictureBuffer(picture.width, picture.height);
    std::memcpy(image.pixels, picture.rows.data(), image.BufferSize());
}

Picture take(const CQvImage& image)
{
    Picture picture;
    picture.width = image.width;
    picture.height = image.height;
    // A picture without pixels yields zeros of the buffer size rather than failing.
    if (image.pixels)
        picture.rows.assign(image.pixels, image.pixels + image.BufferSize());
    else
        picture.rows.assign(image.BufferSize(), 0);
    return picture;
}

} // namespace

Picture loadSnapshot(const std::string& path)
{
    CQvImage image;
    image.ReadTempFile(path);
    // Set after reading so the picture is treated as three bytes a pixel, the layout Picture
    // assumes, before take copies it.
    image.bytesPerPixel = 3;
    image.bitCount = 24;
    return take(image);
}

void saveSnapshot(const Picture& picture, const std::string& path)
{
    CQvImage image;
    fill(image, picture);
    image.WriteTempFile(path);
}

double runRow(RowKind kind, const Call& call, const Picture& in, Picture& out)
{
    using Clock = std::chrono::steady_clock;
    if (kind == RowKind::Preview) {
        const Crop source = cropFromPicture(in);
        Crop destination = source;   // the pane starts from the unprocessed region
        // Only the routine itself is timed; the crop conversions on both sides fall outside the
        // span.
        const auto start = Clock::now();
        call.preview(source, destination);
        const auto stop = Clock::now();
        out = pictureFromCrop(destination);
        return std::chrono::duration<double>(stop - start).count();
    }

    CQvImage image;
    fill(image, in);
    // For an overlay row, the overlay is filled from IN before the clock starts and copied back to
    // pixels after it stops, so OUT receives the overlay.
    if (kind == RowKind::Overlay)
        image.CopyPixelsToOver();
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    const auto start = Clock::now();
    // Committing and freeing the base are inside the timed span, as a command pays for them; a
    // self-committing method does its own commit inside the call.
    if (kind != RowKind::SelfCommitting)
        image.CommitToBase();
    call.picture(image);
    image.FreeBase();
    const auto stop = Clock::now();
    if (kind == RowKind::Overlay)
        image.CopyOverToPixels();
    out = take(image);
    return std::chrono::duration<double>(stop - start).count();
}

} // namespace filter_bench
