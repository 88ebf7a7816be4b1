// The JPEG loaders of the imaging module, called through their exported entry points:
// the whole-picture load and the fast mode's sampled load, which decodes only the rows
// it samples.
#include "FuzzInput.h"

#include "ik5/Ik5Api.h"

#include <turbojpeg.h>

#include <utility>

extern "C" Ik5Handle IK5FileLoad(const char* path, int, int, const char*, const char*, const char*);
extern "C" Ik5Handle IK5FileLoadSampled(const char* path, int width, int height);
extern "C" void IK5FreeMemory(Ik5Handle handle);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pictures above 16 megapixels are skipped: decoding them only costs time, and the
    // loader's size cap is covered by the unit tests.
    if (tjhandle tj = tjInitDecompress()) {
        int w = 0, h = 0, sub = 0, space = 0;
        const bool big = tjDecompressHeader3(tj, data, static_cast<unsigned long>(size), &w, &h, &sub, &space) == 0 &&
                         int64_t(w) * int64_t(h) > (int64_t(1) << 24);
        tjDestroy(tj);
        if (big)
            return 0;
    }
    const std::string& path = fuzz::writeInput("input.jpg", data, size);
    if (Ik5Handle handle = IK5FileLoad(path.c_str(), 0, 0, "", "", ""))
        IK5FreeMemory(handle);
    // A cell smaller and one larger than the seed pictures: rows skipped and rows repeated.
    for (const auto& [w, h] : {std::pair{7, 4}, std::pair{40, 23}})
        if (Ik5Handle handle = IK5FileLoadSampled(path.c_str(), w, h))
            IK5FreeMemory(handle);
    return 0;
}
