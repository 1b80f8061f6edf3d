#include "Fuzzing.h"
#include "engine/codec/Json.h"
#include "framework/bundles/AssetBundleList.h"
#include "framework/manifest/ManifestObjects.h"
#include "masterdata/loading/MasterItem.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Files.h"
#include "platform/files/SmallFile.h"
#include "platform/publisher/StoredLogins.h"

using namespace Engine;

namespace {

struct StoredChoice {
    int order = 3;
    std::optional<std::vector<int>> filters;
    std::map<std::string, std::string> names;
    RECORD(StoredChoice, order, filters, names);
};

template <class T> void ReadJson(std::string_view text) {
    try {
        Json::Write(Json::Read<T>(text));
    } catch (const CodecError&) {
        // Damaged: the game fetches it again.
    }
}

} // namespace

// What the game keeps in a player's data folder may be damaged, cut short or replaced. Each loader must refuse it or
// read it without harm: settings and records, the stored manifest and lists, the publisher's logins, sealed credentials
// and the master record.
FUZZ_TARGET() {
    const Testing::FuzzFile file(input, "stored");
    if (const auto text = Platform::SmallFile::LoadText(file.Path(), "key", "StoredChoice")) {
        ReadJson<StoredChoice>(*text);
    }
    static_cast<void>(Platform::SmallFile::Load<StoredChoice>(file.Path(), "key"));
    static_cast<void>(Platform::Files::ReadStored(file.Path(), 1024 * 1024));

    ReadJson<KestroFW::RuntimeManifestObject>(input);
    ReadJson<KestroFW::AssetBundleList>(input);
    ReadJson<std::vector<VHA::StoredLogin>>(input);
    static_cast<void>(Platform::Crypto::Unseal(input, "0123456789abcdef0123456789abcdef"));
    if (const auto record = Tamsel::MasterItem::Decode(input, 1024 * 1024)) {
        static_cast<void>(record->Encode());
    }
}
