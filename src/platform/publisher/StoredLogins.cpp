#include "platform/publisher/StoredLogins.h"

#include "engine/codec/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <array>

namespace VHA::StoredLogins {
namespace {

using namespace Engine;

constexpr size_t SerialLength = 17;
constexpr size_t CodeLength = 13;

namespace fs = std::filesystem;

/// The logins stand for what the publisher's service would remember, so they are kept twice: a damaged file alone
/// loses no player.
const std::array<std::string_view, 2> Names = {"publisher.json", "publisher.copy.json"};

/// Far more than the logins of every type would take.
constexpr uintmax_t MostBytes = 64 * 1024;

fs::path FileOf(std::string_view name) {
    return Platform::Directories::System() / name;
}

enum class Reading { Missing, Damaged, Read };

Reading ReadInto(const fs::path& file, std::vector<StoredLogin>& all) {
    std::error_code error;
    const bool exists = fs::exists(file, error);
    if (!exists && !error) {
        return Reading::Missing;
    }
    if (const uintmax_t size = fs::file_size(file, error); error || size > MostBytes) {
        return Reading::Damaged;
    }
    const std::optional<std::string> text = Platform::Files::Read(file);
    if (!text) {
        return Reading::Damaged;
    }
    try {
        all = Json::Read<std::vector<StoredLogin>>(*text);
    } catch (const CodecError& problem) {
        Log::Warning("The publisher's login in {} cannot be read: {}", file.filename().string(), problem.what());
        return Reading::Damaged;
    }
    const auto isWhole = [](const StoredLogin& login) { return !login.serial.empty() && !login.code.empty(); };
    return std::ranges::all_of(all, isWhole) ? Reading::Read : Reading::Damaged;
}

struct Logins {
    Logins() {
        std::array<Reading, Names.size()> readings{};
        std::optional<size_t> good;
        bool differ = false;
        for (size_t index = 0; index < Names.size(); ++index) {
            std::vector<StoredLogin> read;
            readings[index] = ReadInto(FileOf(Names[index]), read);
            if (readings[index] != Reading::Read) {
                continue;
            }
            if (!good) {
                good = index;
                all = std::move(read);
            } else {
                // A write that stopped between the two files.
                differ = Json::Write(read) != Json::Write(all);
            }
        }
        const auto has = [&](Reading reading) { return std::ranges::find(readings, reading) != readings.end(); };
        const bool hasDamage = has(Reading::Damaged);
        if (!good) {
            // Nothing is written until the player has chosen how to go on.
            isUnreadable = hasDamage;
            if (isUnreadable) {
                Log::Warning("The publisher's login cannot be read from any of its copies.");
            }
        } else if (hasDamage || has(Reading::Missing) || differ) {
            if (hasDamage) {
                Log::Warning("The publisher's login is repaired from {}.", Names[*good]);
            }
            Save();
        }
    }

    void Save() {
        try {
            for (const std::string_view name : Names) {
                SetAsideIfDamaged(FileOf(name));
                Platform::Files::WritePrivate(FileOf(name), Json::Write(all));
            }
            isUnreadable = false;
        } catch (const std::system_error& error) {
            Log::Warning("The publisher's login cannot be kept: {}", error.what());
        }
    }

    /// What could not be read is kept beside, for a hand that might still recover it; a file too large to be a login
    /// holds none, and would only fill the disk.
    static void SetAsideIfDamaged(const fs::path& file) {
        std::vector<StoredLogin> ignored;
        if (ReadInto(file, ignored) != Reading::Damaged) {
            return;
        }
        std::error_code error;
        if (const uintmax_t size = fs::file_size(file, error); !error && size > MostBytes) {
            fs::remove(file);
        } else {
            fs::rename(file, fs::path(file) += ".damaged");
        }
    }

    /// The current one is the first.
    std::vector<StoredLogin> all;

    bool isUnreadable = false;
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

bool IsUnreadable() {
    return logins->isUnreadable;
}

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
