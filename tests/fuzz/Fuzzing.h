#pragma once

#include "engine/codec/CodecError.h"

#include <cstdlib>
#include <optional>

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

} // namespace Testing

/// Defines the fuzzer's entry; the body that follows receives `input`.
#define FUZZ_TARGET()                                                                                                  \
    static void Fuzz(std::string_view input);                                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                          \
        Fuzz({reinterpret_cast<const char*>(data), size});                                                             \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void Fuzz(std::string_view input)
