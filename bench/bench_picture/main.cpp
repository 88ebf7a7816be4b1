// bench_picture: writes a deterministic benchmark picture as a snapshot file.
//   bench_picture WIDTHxHEIGHT OUT.snap [--kind photo|sparse]
#include "BenchPicture.h"

#include "image/QvImage.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

int parseSide(const std::string& text)
{
    int v = 0;
    const char* end = text.data() + text.size();
    // The whole text must parse as a positive decimal: "12a" stops at 'a', and "0" and "" are also
    // rejected.
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end || v < 1)
        throw std::runtime_error("bad size: \"" + text + "\"");
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Only two arguments, or four with "--kind" third, are accepted.
        if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--kind"))
            throw std::runtime_error("usage: bench_picture WIDTHxHEIGHT OUT.snap [--kind photo|sparse]");
        const std::string size = argv[1];
        // The split is at the first 'x': "640x480x2" leaves "480x2" for the height, which
        // parseSide rejects.
        const size_t x = size.find('x');
        if (x == std::string::npos)
            throw std::runtime_error("bad size: \"" + size + "\" (WIDTHxHEIGHT)");
        const int width = parseSide(size.substr(0, x));
        const int height = parseSide(size.substr(x + 1));
        bench_picture::Kind kind = bench_picture::Kind::Photo;
        if (argc == 5) {
            const std::string k = argv[4];
            if (k == "sparse")
                kind = bench_picture::Kind::Sparse;
            else if (k != "photo")
                throw std::runtime_error("unknown kind: \"" + k + "\"");
        }
        CQvImage image;
        try {
            bench_picture::makePicture(image, width, height, kind);
        } catch (const std::bad_alloc&) {
            throw std::runtime_error("picture size refused: " + size);
        }
        image.WriteTempFile(argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::string line = e.what();
        // Line breaks in the message become spaces so each failure prints as one line to standard
        // error.
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = ' ';
        std::fprintf(stderr, "bench_picture: %s\n", line.c_str());
        return 1;
    }
}
