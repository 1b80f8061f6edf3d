#pragma once

#include "engine/reflect/Record.h"

#include <filesystem>

namespace Tamsel::Server {

/// The secrets of one development server, made at its first run and kept in its folder.
struct Credentials {
    static Credentials LoadOrMake(const std::filesystem::path& folder);

    std::string appSecret;

    /// The Base64 text of 16 bytes.
    std::string contentAccess;

    // Self-signed, for the loopback address, in PEM form.
    std::string certificate;
    std::string privateKey;
    std::string thumbprint;

    /// What the phone's store signs its receipts with, in the deployment file for the store's stand-in.
    std::string storeKey;

    RECORD(Credentials, appSecret, contentAccess, certificate, privateKey, thumbprint, storeKey);
};

/// 32 letters and digits that nobody can guess.
std::string NewSecret();

/// What the content server wants in "x-app-domain": 16 random bytes in Base64, 24 characters.
inline constexpr size_t AccessValueBytes = 16;
std::string NewAccessValue();
bool IsAccessValue(std::string_view text);

} // namespace Tamsel::Server
