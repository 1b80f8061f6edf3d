#pragma once

#include "engine/codec/CodecError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace Testing {

/// Whatever `read` accepts must, once written, read back to a value that is written the same way.
template <class Read, class Write> void CheckRoundTrip(std::string_view input, Read read, Write write) {
    std::string written;
    try {
        written = write(read(input));
    } catch (const Engine::CodecError&) {
        return;
    }
    if (write(read(written)) != written) {
        std::abort();
    }
}

/// The input as a file of its own, for the readers that take a path; it is removed with the object.
class FuzzFile {
public:
    FuzzFile(std::string_view input, std::string_view name)
        : _path(std::filesystem::temp_directory_path() /
                ("fuzz-" + std::to_string(getpid()) + "-" + std::string(name))) {
        std::ofstream(_path, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    ~FuzzFile() {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Testing

/// Defines the fuzzer's entry; the body that follows receives `input`.
#define FUZZ_TARGET()                                                                                                  \
    static void Fuzz(std::string_view input);                                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                          \
        Fuzz({reinterpret_cast<const char*>(data), size});                                                             \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void Fuzz(std::string_view input)
