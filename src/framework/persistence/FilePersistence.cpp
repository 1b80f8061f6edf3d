/*
 * Stores, loads and deletes texts by domain and file name under one base folder. Paths are built
 * by Join, which refuses names that are not plain. Update and Load share IsSealed, so that a text
 * sealed on writing is unsealed on reading. Nothing is cached between calls.
 */
#include "framework/persistence/FilePersistence.h"

#include "engine/format/Utf.h"
#include "framework/settings/AssetBundlesSettings.h"
#include "framework/settings/AuthSettings.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Files.h"
#include "platform/keyring/Keyring.h"

namespace KestroFW {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

// The check must come first: std::filesystem drops the left side of / when the right side is
// absolute, and ".." would climb out of the folder.
fs::path Join(const fs::path& folder, std::string_view name) {
    if (!Files::IsPlainName(name)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "not a plain file name");
    }
    return folder / name;
}

bool IsSealed(std::string_view domain, std::string_view fileName) {
    using namespace AuthSettings;
    // Domain and name must both match. Changing a pair would make files already on the disk be
    // read in the wrong form.
    return (domain == AUTH_STORED_TOKEN_DOMAIN && fileName == AUTH_STORED_ACCESSTOKEN_FILENAME) ||
           (domain == AUTH_STORED_FRAMEWORK_DOMAIN && fileName == AUTH_STORED_TOKEN_FILENAME);
}

// The lists of bundles grow with the content; every other kind is a few lines.
uintmax_t LargestOf(std::string_view domain) {
    constexpr uintmax_t LargestList = 32 * 1024 * 1024;
    constexpr uintmax_t LargestRecord = 1024 * 1024;
    return domain == AssetBundlesSettings::ASSETBUNDLES_LIST_STORED_DOMAIN ? LargestList : LargestRecord;
}

// Replacing a file costs the disk far more than reading it, and the runtime manifest is stored again after every
// list that arrives, mostly as it already stands.
bool HoldsAlready(const fs::path& file, std::string_view text) {
    std::error_code error;
    // A missing file sets the error and counts as different; an unequal length saves the read.
    if (fs::file_size(file, error) != text.size() || error) {
        return false;
    }
    const std::optional<std::string> held = Files::Read(file, text.size());
    return held && *held == text;
}

} // namespace

bool FilePersistence::Update(std::string_view domain, std::string_view fileName, std::string_view text) const {
    const fs::path folder = Join(_basePath, domain);
    const fs::path file = Join(folder, fileName);
    fs::create_directories(folder);
    if (!fs::is_directory(folder)) {
        return false;
    }
    // Sealed texts skip HoldsAlready, which would compare the sealed file with the plain text.
    if (IsSealed(domain, fileName)) {
        Files::WritePrivate(file, Crypto::Seal(text, Keyring::ApplicationKey()));
    } else if (!HoldsAlready(file, text)) {
        Files::Write(file, text);
    }
    return true;
}

bool FilePersistence::Append(std::string_view domain, std::string_view fileName, std::string_view text) const {
    // Rewrites the whole file: "ab" and "c" store "abc". If Load throws, Update does not run and
    // the file stays as it is.
    return Update(domain, fileName, Load(domain, fileName).append(text));
}

std::string FilePersistence::Load(std::string_view domain, std::string_view fileName) const {
    const fs::path file = Join(Join(_basePath, domain), fileName);
    if (!Files::Exists(file)) {
        return {};
    }
    const std::optional<std::string> content = Files::ReadStored(file, LargestOf(domain));
    // The read may itself delete an oversized file, so existence is asked again: gone means empty,
    // still there means a real read error.
    if (!content && !Files::Exists(file)) {
        return {};
    }
    if (!content) {
        throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + file.string());
    }
    if (IsSealed(domain, fileName)) {
        return Crypto::Unseal(*content, Keyring::ApplicationKey()).value_or("");
    }
    return std::string(Engine::Utf::WithoutByteOrderMark(*content));
}

bool FilePersistence::Delete(std::string_view domain, std::string_view fileName) const {
    const fs::path file = Join(Join(_basePath, domain), fileName);
    return Files::Exists(file) && fs::remove(file);
}

bool FilePersistence::DeleteByDomain(std::string_view domain) const {
    const fs::path folder = Join(_basePath, domain);
    // remove_all counts the folder too, so deleting an empty domain yields 1 and therefore true.
    return fs::is_directory(folder) && fs::remove_all(folder) > 0;
}

std::vector<std::string> FilePersistence::FileNamesInDomain(std::string_view domain) const {
    std::vector<std::string> paths;
    for (const fs::path& file : Files::List(Join(_basePath, domain))) {
        if (!file.filename().string().starts_with('.')) {
            paths.push_back(file);
        }
    }
    return paths;
}

} // namespace KestroFW
