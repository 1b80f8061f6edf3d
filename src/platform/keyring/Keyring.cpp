#include "platform/keyring/Keyring.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/format/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"

#include <libsecret/secret.h>

namespace Platform::Keyring {
namespace {

struct State {
    bool mayUseDesktop = false;
    std::string key;
};

Engine::PerRun<State> state;

constexpr const char* ProfileAttribute = "profile";
/// A seed is the hexadecimal text of a key; a keyring's or an older one may be longer, but not by much.
constexpr uintmax_t LargestSeed = 4096;
const SecretSchema Schema = {
    "tamsel.ApplicationKey", SECRET_SCHEMA_NONE, {{ProfileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Keyrings hold text, so what is kept is a random text and the key is its digest.
std::string NewSeed() {
    return Engine::Strings::ToHex(Crypto::RandomBytes(Crypto::AesKeySize));
}

std::optional<std::string> SeedFromDesktop(const std::string& profile) {
    g_autoptr(GError) error = nullptr;
    if (gchar* stored =
            secret_password_lookup_sync(&Schema, nullptr, &error, ProfileAttribute, profile.c_str(), nullptr)) {
        std::string seed = stored;
        secret_password_free(stored);
        return seed;
    }
    std::string seed = NewSeed();
    if (error || !secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Tamsel", seed.c_str(), nullptr,
                                             &error, ProfileAttribute, profile.c_str(), nullptr)) {
        return std::nullopt;
    }
    return seed;
}

std::string FindOrMakeSeed() {
    const std::filesystem::path file = Directories::System() / "application.key";
    // A profile that began without a keyring keeps its file, or everything sealed so far would be lost. One far
    // larger than a seed is damaged, and is deleted unread: what it sealed is lost either way.
    if (auto seed = Files::ReadStored(file, LargestSeed); seed && !seed->empty()) {
        return *seed;
    }
    if (state->mayUseDesktop) {
        if (auto seed = SeedFromDesktop(Directories::System())) {
            return *seed;
        }
        Engine::Log::Warning("No keyring answers, so the key that seals credentials is kept in {}.", file.string());
    }
    std::string seed = NewSeed();
    Files::WritePrivate(file, seed);
    return seed;
}

} // namespace

void UseDesktopKeyring() {
    state->mayUseDesktop = true;
}

const std::string& ApplicationKey() {
    if (state->key.empty()) {
        state->key = Crypto::Sha256(FindOrMakeSeed());
    }
    return state->key;
}

} // namespace Platform::Keyring
