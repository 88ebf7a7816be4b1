/*
 * Gives each fuzz input a path on disk. On first use mkdtemp makes one private temporary folder; a
 * static holder removes it, with its contents, at exit. Every call overwrites the same single file
 * in that folder.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fuzz {
namespace {

struct InputFolder {
    std::filesystem::path path;
    InputFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kuorin-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path = tmpl;
    }
    ~InputFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

} // namespace

const std::string& writeInput(const char* name, const uint8_t* data, size_t size)
{
    static InputFolder folder;
    static std::string path = (folder.path / name).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    // An empty input still leaves an empty file, and a short write aborts the run rather than
    // fuzzing a partial file.
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    return path;
}

} // namespace fuzz
