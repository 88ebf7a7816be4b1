/*
 * Snapshots a picture's four buffers, size and layer flags, and later moves them back without
 * allocating. If a copy throws midway, the copies already made are freed and the exception passes
 * on with the picture untouched.
 */
#include "commands/PictureBackup.h"

#include "image/QvImage.h"

#include <cstring>

namespace edit {
namespace {

uint8_t* copyOf(const uint8_t* source, size_t bytes)
{
    // A null or zero-size buffer stays null in the backup, so Restore puts an absent layer back as
    // absent.
    if (!source || bytes == 0)
        return nullptr;
    uint8_t* copy = CQvImage::AllocBuffer(bytes);
    std::memcpy(copy, source, bytes);
    return copy;
}

} // namespace

PictureBackup::PictureBackup(const CQvImage& picture)
    : width(picture.width), height(picture.height), maskDirty(picture.maskDirty), overDirty(picture.overDirty)
{
    const size_t bytes = picture.BufferSize();
    try {
        pixels = copyOf(picture.pixels, bytes);
        basePixels = copyOf(picture.basePixels, bytes);
        overPixels = copyOf(picture.overPixels, bytes);
        maskPixels = copyOf(picture.maskPixels, bytes);
    } catch (...) {
        // Buffers not yet reached are still null from their member initialisers.
        for (uint8_t** b : {&pixels, &basePixels, &overPixels, &maskPixels})
            CQvImage::FreeBuffer(*b);
        throw;
    }
}

PictureBackup::~PictureBackup()
{
    for (uint8_t** b : {&pixels, &basePixels, &overPixels, &maskPixels})
        CQvImage::FreeBuffer(*b);
}

void PictureBackup::Restore(CQvImage& picture)
{
    // Reference members bind each picture field to its backup field, so the loop writes through to
    // both objects.
    struct Pair {
        uint8_t*& target;
        uint8_t*& kept;
    };
    for (Pair p : {Pair{picture.pixels, pixels}, Pair{picture.basePixels, basePixels},
                   Pair{picture.overPixels, overPixels}, Pair{picture.maskPixels, maskPixels}}) {
        CQvImage::FreeBuffer(p.target);
        p.target = p.kept;
        // Nulling the backup's pointer stops the destructor from freeing a buffer the picture now
        // owns.
        p.kept = nullptr;
    }
    picture.width = width;
    picture.height = height;
    picture.maskDirty = maskDirty;
    picture.overDirty = overDirty;
}

} // namespace edit
