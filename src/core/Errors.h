#pragma once
#include <new>
#include <stdexcept>
#include <string>

namespace core {

// A file that could not be opened, read, written or deleted.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what) : std::runtime_error(what) {}
};

// A picture size that cannot be allocated (not positive, or over the buffer cap).
// Handled like any other out-of-memory condition.
class PictureSizeError : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "picture size refused"; }
};

} // namespace core
