#pragma once
// Shared by the fuzz drivers: the readers under test take a path, so every input is
// written to one file in a private temporary folder of the process (removed at exit).
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the bytes to the process's one input file and returns its path; the name given
// at the first call names the file for the whole run.
const std::string& writeInput(const char* name, const uint8_t* data, size_t size);

} // namespace fuzz

// The entry point every driver defines; libFuzzer calls it, and so does ReplayMain.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
