// Snapshot files read back into a picture.
#include "FuzzInput.h"

#include "core/Errors.h"
#include "image/QvImage.h"

#include <new>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = fuzz::writeInput("kvq_temp_0.tmp", data, size);
    CQvImage img;
    // Refused files (core::FileError) and refused sizes (std::bad_alloc) are expected outcomes.
    // Any other exception escapes and ends the run as a fault.
    try {
        img.ReadTempFile(path);
    } catch (const core::FileError&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
