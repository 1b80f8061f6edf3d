#pragma once

#include "engine/reflect/Record.h"

#include <filesystem>

namespace Tamsel::Server {

/// The secrets of one development server, made at its first run and kept in its folder.
struct Credentials {
    static Credentials LoadOrMake(const std::filesystem::path& folder);

    std::string appSecret;
    std::string contentAccess;

    // Self-signed, for the loopback address, in PEM form.
    std::string certificate;
    std::string privateKey;
    std::string thumbprint;

    RECORD(Credentials, appSecret, contentAccess, certificate, privateKey, thumbprint);
};

/// 32 letters and digits that nobody can guess.
std::string NewSecret();

} // namespace Tamsel::Server
