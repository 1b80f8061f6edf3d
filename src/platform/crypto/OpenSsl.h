#pragma once

#include <memory>
#include <string>
#include <string_view>

/// What the files that call OpenSSL share.
namespace Platform::OpenSsl {

template <auto Free> struct Deleter {
    template <class T> void operator()(T* object) const { Free(object); }
};

template <class T, auto Free> using Owned = std::unique_ptr<T, Deleter<Free>>;

inline const unsigned char* In(std::string_view bytes) {
    // Several functions take a null pointer for "keep the previous one" rather than for "empty".
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace Platform::OpenSsl
