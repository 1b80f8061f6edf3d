/*
 * Turns the entries of one archive into live assets on demand, with one slot in `_assets` for each
 * entry. Load finds the entry by path and type and has Decode fill an empty slot, either with a
 * registered decoder or with a ContentReader. That reader resolves paths through Load again, then
 * through `_findElsewhere`, so loads nest. The list of assets being read is shared by the stores
 * of a run, which lets circles across archives be noticed too.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/PackedFormat.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

/// The assets whose fields are being read, outermost first.
PerRun<std::vector<const Asset*>> beingRead;

// Loads nest strictly, so the last mark is the one to remove, also when reading throws.
class MarkAsBeingRead {
public:
    explicit MarkAsBeingRead(const Asset& asset) { beingRead->push_back(&asset); }
    ~MarkAsBeingRead() { beingRead->pop_back(); }
};

} // namespace

AssetStore::AssetStore(std::shared_ptr<const Archive> archive, ContentReader::Resolver findElsewhere)
    : _archive(std::move(archive)), _findElsewhere(std::move(findElsewhere)), _assets(_archive->Entries().size()) {}

std::shared_ptr<Asset> AssetStore::Load(std::string_view path, const TypeInfo& type) {
    for (size_t index = 0; index < _assets.size(); ++index) {
        const Archive::Entry& entry = _archive->Entries()[index];
        const TypeInfo* held = entry.path == path ? PackedFormat::TypeNamed(entry.type) : nullptr;
        // Entries may share a path and differ in type, so a mismatch moves on to the next entry
        // instead of ending the search.
        if (!held || !held->DerivesFrom(type)) {
            continue;
        }
        try {
            // A slot is also taken while its asset is still being filled; a circular reference
            // gets that unfinished asset here instead of recursing forever.
            if (!_assets[index]) {
                Decode(entry, _assets[index]);
            }
        } catch (...) {
            // The slot may hold a half-filled asset. Emptying it makes this call return null and
            // lets a later one try again.
            _assets[index] = nullptr;
            Log::CurrentException(fmt::format("loading the {} {}", held->name, path));
        }
        return _assets[index];
    }
    return nullptr;
}

// The asset is put into its slot before it is filled, so that what it refers to may refer back to it.
void AssetStore::Decode(const Archive::Entry& entry, std::shared_ptr<Asset>& slot) {
    if (entry.encoding == Archive::Encoding::Raw) {
        const AssetDecoder::Decode decode = AssetDecoder::For(*PackedFormat::TypeNamed(entry.type));
        slot = decode ? decode(entry.bytes) : nullptr;
        if (!slot) {
            throw PackedDataError("it cannot be decoded");
        }
    } else if (entry.encoding == Archive::Encoding::Nodes) {
        const auto nodes = std::make_shared<Template>();
        slot = nodes;
        const MarkAsBeingRead mark(*slot);
        Templates referred;
        ReaderFor(entry, referred).ReadNodes(*nodes);
        for (const auto& other : referred) {
            nodes->DependOn(other);
        }
    } else {
        // References are weak, so the deleter is what keeps a settings object's templates alive.
        const TypeInfo& type = ContentReader::ClassNamed(entry.type, Asset::StaticType());
        const auto referred = std::make_shared<Templates>();
        // The deleter itself lives on while weak pointers to the asset remain, so it clears the
        // list explicitly to release the templates together with the asset.
        slot.reset(static_cast<Asset*>(type.makeObject().release()), [referred](Asset* asset) {
            std::default_delete<Asset>()(asset);
            referred->clear();
        });
        const MarkAsBeingRead mark(*slot);
        ReaderFor(entry, *referred).ReadValue(type, slot->FieldBase());
    }
    // The name is the part after the last slash or hash: "Battle/Lesson" gives "Lesson",
    // "Hero#arm" gives "arm". With neither, npos + 1 wraps to 0 and the whole path is kept.
    slot->SetAssetName(std::string(entry.path.substr(entry.path.find_last_of("/#") + 1)));
    slot->WhenLoaded();
}

ContentReader AssetStore::ReaderFor(const Archive::Entry& entry, Templates& referred) {
    // The resolver holds `entry` and `referred` by reference, so the reader must not outlive
    // either.
    return ContentReader(entry.bytes, [this, &entry, &referred](std::string_view path, const TypeInfo& type) {
        std::shared_ptr<Asset> asset = Load(path, type);
        asset = asset ? asset : _findElsewhere(path, type);
        if (!asset) {
            Log::Error("{} needs the {} {}, which is not loaded", entry.path, type.name, path);
        } else if (&type == &Template::StaticType() && std::ranges::count(*beingRead, asset.get()) == 0) {
            // Holding one that is still being read would close a circle that is never freed.
            referred.push_back(asset);
        }
        return asset;
    });
}

} // namespace Engine
