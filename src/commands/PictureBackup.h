#pragma once
// A copy of a picture's four buffers, size and layer flags, taken before an editing
// step changes anything, so that a step that fails gives the picture back whole.
#include <cstddef>
#include <cstdint>

class CQvImage;

namespace edit {

class PictureBackup {
public:
    // Copies every buffer the picture holds (throws std::bad_alloc, the picture untouched).
    explicit PictureBackup(const CQvImage& picture);
    ~PictureBackup();
    PictureBackup(const PictureBackup&) = delete;
    PictureBackup& operator=(const PictureBackup&) = delete;

    // Hands the copies back to `picture`, freeing what it holds now. Allocates nothing,
    // so it cannot fail; the backup is empty afterwards.
    void Restore(CQvImage& picture);

private:
    uint8_t* pixels = nullptr;
    uint8_t* basePixels = nullptr;
    uint8_t* overPixels = nullptr;
    uint8_t* maskPixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t maskDirty = 0;
    uint8_t overDirty = 0;
};

} // namespace edit
