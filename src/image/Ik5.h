#pragma once
// Run-time binding of the imaging library. The modules are loaded from the executable's
// own folder by absolute path; a module or entry point that is missing turns every call
// to it into a failed call: loads and creation give a null handle, saves give 0, freeing
// does nothing. Nothing is reported when a module is missing.
#include "ik5/Ik5Api.h"

#include <string>

// Loads the modules beside the executable and binds the entry points. Loading again
// first frees what was loaded.
void LoadIk5Libraries();
// Unloads every loaded module; afterwards every call fails.
void FreeIk5Libraries();
// As LoadIk5Libraries, from the given folder (tests load from the build folder or from
// a folder that lacks a module).
void LoadIk5LibrariesFrom(const std::string& folder);

// The seven calls, with the arguments the program passes.
Ik5Handle IK5FileLoad(const char* path, int a = 0, int b = 0, const char* s1 = "", const char* s2 = "",
                      const char* s3 = "");
Ik5Handle IK5CreateImage(int width, int height, int bitCount = 24, int red = 255, int green = 255, int blue = 255,
                         int a = 0, const char* s1 = "", const char* s2 = "", const char* s3 = "");
int IK5JpegFileSave(const char* path, Ik5Handle handle, int progressive, int quality, int a = 0,
                    const char* s1 = "", int b = 0, const char* s2 = "", const char* s3 = "", const char* s4 = "");
int IK5BmpFileSave(const char* path, Ik5Handle handle, int a = 0, int b = 0, const char* s1 = "",
                   const char* s2 = "", const char* s3 = "");
int IK5PngFileSave(const char* path, Ik5Handle handle, int interlace, int a = 0, int b = 0, int c = 0, int d = 0,
                   const char* s1 = "", int e = 0, const char* s2 = "", const char* s3 = "", const char* s4 = "");
// compression: 0 none, 5 PackBits.
int IK5TiffFileSave(const char* path, Ik5Handle handle, int compression, int a = 0, int b = 0,
                    const char* s1 = "", int c = 0, const char* s2 = "", const char* s3 = "", const char* s4 = "");
void IK5FreeMemory(Ik5Handle handle);
// Nearest-neighbour sample of a JPEG at width × height that decodes only the sampled rows;
// null when the file cannot be sampled so (the caller then loads it whole).
Ik5Handle IK5FileLoadSampled(const char* path, int width, int height);

// Turns a live 24-bit handle into a plain row buffer (bottom row first, rows padded to
// 4 bytes) that std::free releases, without copying the rows to new memory; the handle
// no longer exists afterwards. The modules make handles with malloc for this purpose:
// a full-size load then costs no second picture-sized allocation.
uint8_t* Ik5AdoptRows(Ik5Handle handle);
