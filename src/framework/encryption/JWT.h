#pragma once

// This brings in the JSON codec: include it from .cpp files.

#include "engine/codec/Json.h"

/// Compact signed tokens. They use the standard Base64 alphabet, so nothing but this reads them.
namespace KestroFW::JWT {

struct JWTHeaderStruct {
    std::string alg;
    std::string typ;

    std::string ToString() const { return "{ alg: '" + alg + "', typ: '" + typ + "' }"; }
    RECORD(JWTHeaderStruct, alg, typ);
};

std::string Sign(std::string_view json, std::string_view key);

/// The token's body; empty unless its signature is right.
std::string VerifiedBody(std::string_view token, std::string_view key);

template <class T> std::string Create(const T& body, std::string_view key) {
    return Sign(Engine::Json::Write(body, Engine::Json::Dialect::Plain), key);
}

/// A default record for a token that is malformed or forged.
template <class T> T Read(std::string_view token, std::string_view key) {
    try {
        return Engine::Json::Read<T>(VerifiedBody(token, key), Engine::Json::Dialect::Plain);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace KestroFW::JWT
