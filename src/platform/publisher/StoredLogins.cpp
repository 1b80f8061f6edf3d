#include "platform/publisher/StoredLogins.h"

#include "engine/codec/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace VHA::StoredLogins {
namespace {

using namespace Engine;

constexpr size_t SerialLength = 17;
constexpr size_t CodeLength = 13;

std::filesystem::path File() {
    return Platform::Directories::System() / "publisher.json";
}

struct Logins {
    Logins() {
        try {
            all = Json::Read<std::vector<StoredLogin>>(Platform::Files::Read(File()).value_or("[]"));
        } catch (const CodecError&) {
            Log::Warning("The publisher's login cannot be read.");
        }
    }

    void Save() const {
        try {
            Platform::Files::WritePrivate(File(), Json::Write(all));
        } catch (const std::system_error& error) {
            Log::Warning("The publisher's login cannot be kept: {}", error.what());
        }
    }

    /// The current one is the first.
    std::vector<StoredLogin> all;
};

PerRun<Logins> logins;

std::string RandomText(size_t length, std::string_view alphabet) {
    std::string text = Platform::Crypto::RandomBytes(length);
    for (char& letter : text) {
        letter = alphabet[static_cast<uint8_t>(letter) % alphabet.size()];
    }
    return text;
}

} // namespace

std::optional<StoredLogin> Current() {
    return logins->all.empty() ? std::nullopt : std::optional(logins->all.front());
}

void SignIn(VHLoginType type) {
    std::vector<StoredLogin>& all = logins->all;
    if (const auto known = std::ranges::find(all, type, &StoredLogin::Type); known != all.end()) {
        std::iter_swap(all.begin(), known);
    } else if (!all.empty() && all.front().Type() == VHLoginType::Guest) {
        all.front().type = static_cast<int>(type);
    } else {
        all.insert(all.begin(), {static_cast<int>(type), RandomText(SerialLength, "0123456789"),
                                 RandomText(CodeLength, "ABCDEFGHJKLMNPQRSTUVWXYZ23456789")});
    }
    logins->Save();
}

} // namespace VHA::StoredLogins
