/*
 * Binds the two imaging modules at run time and forwards each entry point through a function
 * pointer. LoadIk5LibrariesFrom opens both modules by absolute path from one folder and looks up
 * every symbol. A module or symbol that cannot be found leaves its pointer null; the matching
 * forwarder then returns null or 0, or does nothing for release. All calls share one global set of
 * bindings, and each load first closes what an earlier load opened. Ik5AdoptRows turns a loaded
 * handle into a bare pixel buffer in place.
 */
#include "image/Ik5.h"

#include "core/Numeric.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace {

// Each field stays null until a load finds it, and FreeIk5Libraries resets all of them to null.
struct Bindings {
    void* com = nullptr;
    void* file = nullptr;
    Ik5CreateImageFn createImage = nullptr;
    Ik5FreeMemoryFn freeMemory = nullptr;
    Ik5FileLoadFn fileLoad = nullptr;
    Ik5FileLoadSampledFn fileLoadSampled = nullptr;
    Ik5JpegFileSaveFn jpegSave = nullptr;
    Ik5BmpFileSaveFn bmpSave = nullptr;
    Ik5PngFileSaveFn pngSave = nullptr;
    Ik5TiffFileSaveFn tiffSave = nullptr;
};

Bindings g_ik5;

// Folder of the running executable, from /proc/self/exe; empty when it cannot be read.
std::string executableFolder()
{
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length
    // n.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string path(buf, size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Only absolute paths: a plain name would make the dynamic loader search elsewhere.
void* openModule(const std::string& folder, const char* name)
{
    if (folder.empty() || folder[0] != '/')
        return nullptr;
    // RTLD_NOW resolves the module's own dependencies at open, so an incomplete module fails here
    // and not at its first call. RTLD_LOCAL keeps its exports out of the global symbol scope,
    // where they would share names with the forwarders in this file.
    return dlopen((folder + "/" + name).c_str(), RTLD_NOW | RTLD_LOCAL);
}

template <class Fn>
Fn bind(void* module, const char* name)
{
    // A module that did not open, or a name dlsym cannot find, yields a null pointer.
    return module ? reinterpret_cast<Fn>(dlsym(module, name)) : nullptr;
}

} // namespace

void LoadIk5LibrariesFrom(const std::string& folder)
{
    // Closing first means a reload never leaks a module, and bindings from an earlier folder are
    // dropped even when the new folder holds neither module.
    FreeIk5Libraries();
    g_ik5.com = openModule(folder, ik5::kComModule);
    g_ik5.createImage = bind<Ik5CreateImageFn>(g_ik5.com, "IK5CreateImage");
    g_ik5.freeMemory = bind<Ik5FreeMemoryFn>(g_ik5.com, "IK5FreeMemory");
    g_ik5.file = openModule(folder, ik5::kFileModule);
    g_ik5.fileLoad = bind<Ik5FileLoadFn>(g_ik5.file, "IK5FileLoad");
    g_ik5.fileLoadSampled = bind<Ik5FileLoadSampledFn>(g_ik5.file, "IK5FileLoadSampled");
    g_ik5.jpegSave = bind<Ik5JpegFileSaveFn>(g_ik5.file, "IK5JpegFileSave");
    g_ik5.bmpSave = bind<Ik5BmpFileSaveFn>(g_ik5.file, "IK5BmpFileSave");
    g_ik5.pngSave = bind<Ik5PngFileSaveFn>(g_ik5.file, "IK5PngFileSave");
    g_ik5.tiffSave = bind<Ik5TiffFileSaveFn>(g_ik5.file, "IK5TiffFileSave");
}

void LoadIk5Libraries() { LoadIk5LibrariesFrom(executableFolder()); }

void FreeIk5Libraries()
{
    if (g_ik5.com)
        dlclose(g_ik5.com);
    if (g_ik5.file)
        dlclose(g_ik5.file);
    // Clearing every pointer keeps the forwarders from calling into a module that has just been
    // closed.
    g_ik5 = Bindings{};
}

Ik5Handle IK5FileLoad(const char* path, int a, int b, const char* s1, const char* s2, const char* s3)
{
    // Before any load, or after a failed one, this returns null instead of calling through a null
    // pointer.
    return g_ik5.fileLoad ? g_ik5.fileLoad(path, a, b, s1, s2, s3) : nullptr;
}

Ik5Handle IK5FileLoadSampled(const char* path, int width, int height)
{
    return g_ik5.fileLoadSampled ? g_ik5.fileLoadSampled(path, width, height) : nullptr;
}

Ik5Handle IK5CreateImage(int width, int height, int bitCount, int red, int green, int blue, int a,
                         const char* s1, const char* s2, const char* s3)
{
    return g_ik5.createImage ? g_ik5.createImage(width, height, bitCount, red, green, blue, a, s1, s2, s3)
                             : nullptr;
}

int IK5JpegFileSave(const char* path, Ik5Handle handle, int progressive, int quality, int a, const char* s1,
                    int b, const char* s2, const char* s3, const char* s4)
{
    return g_ik5.jpegSave ? g_ik5.jpegSave(path, handle, progressive, quality, a, s1, b, s2, s3, s4) : 0;
}

int IK5BmpFileSave(const char* path, Ik5Handle handle, int a, int b, const char* s1, const char* s2,
                   const char* s3)
{
    return g_ik5.bmpSave ? g_ik5.bmpSave(path, handle, a, b, s1, s2, s3) : 0;
}

int IK5PngFileSave(const char* path, Ik5Handle handle, int interlace, int a, int b, int c, int d,
                   const char* s1, int e, const char* s2, const char* s3, const char* s4)
{
    return g_ik5.pngSave ? g_ik5.pngSave(path, handle, interlace, a, b, c, d, s1, e, s2, s3, s4) : 0;
}

int IK5TiffFileSave(const char* path, Ik5Handle handle, int compression, int a, int b, const char* s1, int c,
                    const char* s2, const char* s3, const char* s4)
{
    return g_ik5.tiffSave ? g_ik5.tiffSave(path, handle, compression, a, b, s1, c, s2, s3, s4) : 0;
}

uint8_t* Ik5AdoptRows(Ik5Handle handle)
{
    auto* block = static_cast<uint8_t*>(handle);
    const size_t bytes = core::bufferBytes24(ik5::handleWidth(handle), ik5::handleHeight(handle));
    // The rows overlap their new place, so memmove is required. The byte at offset 40 moves to
    // offset 0, and the block then starts with buffer row 0. The block keeps its allocated size,
    // and it stays a malloc block that the new owner releases with free.
    std::memmove(block, block + ik5::kHeaderBytes, bytes);
    return block;
}

void IK5FreeMemory(Ik5Handle handle)
{
    // A null handle is never passed to the module.
    if (g_ik5.freeMemory && handle)
        g_ik5.freeMemory(handle);
}
