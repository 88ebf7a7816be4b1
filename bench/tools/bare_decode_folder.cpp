// Seconds to decode every JPEG of a folder once with TurboJPEG alone on one core, as
// BM_BareDecode of ik5_bench decodes (file read, header, bottom-up BGR rows): the
// reference of the mosaic run's targets.
//   g++ -O2 -std=c++20 bench/tools/bare_decode_folder.cpp -lturbojpeg -o bare_decode_folder
//   ./bare_decode_folder DIR
#include <turbojpeg.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 1;
    }
    tjhandle tj = tjInitDecompress();
    int files = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".jpg")
            continue;
        std::ifstream in(entry.path(), std::ios::binary | std::ios::ate);
        std::vector<unsigned char> data(size_t(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
        int w = 0, h = 0, sub = 0, cs = 0;
        tjDecompressHeader3(tj, data.data(), static_cast<unsigned long>(data.size()), &w, &h, &sub, &cs);
        const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
        auto* out = static_cast<unsigned char*>(std::malloc(stride * size_t(h)));
        if (tjDecompress2(tj, data.data(), static_cast<unsigned long>(data.size()), out, w, int(stride), h,
                          TJPF_BGR, TJFLAG_BOTTOMUP) != 0)
            return 1;
        std::free(out);
        ++files;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    tjDestroy(tj);
    std::printf("files: %d\nseconds: %.3f\n", files, s);
    return 0;
}
