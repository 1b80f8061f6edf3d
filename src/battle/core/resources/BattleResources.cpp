/*
 * Loads battle assets into holders that the callers own, from asset bundles or from packaged
 * resources, and hands out battle ids. Both loaders treat the holder's BundleName as the record of
 * what it wants now: Load writes it before the asset arrives, Unload clears it, and a late asset
 * is put only into a holder whose name still matches. The bundle loader leaves use counting to
 * AssetBundleResourceMgr, while the packaged one queues requests and keeps its own table of loaded
 * objects.
 */
#include "battle/core/resources/BattleResources.h"

#include "engine/assets/Resources.h"
#include "framework/assets/AssetBundleResourceMgr.h"

#include <filesystem>

namespace Tamsel::Battle {

PerRun<int> BattleUnitIdManager::IdCounter;

void ABResourceManager::Load(const std::string& path, const ABResHolder& holder,
                             Action<const std::shared_ptr<Asset>&> result) {
    const std::string name = fmt::format(fmt::runtime(AssebBundlePath), path);
    if (holder->BundleName == name) {
        return;
    }
    // Must precede the new name, because Unload gives back whatever BundleName says.
    Unload(holder);
    holder->BundleName = name;
    // An empty path has nothing to fetch, so the holder counts as loaded at once and a wait on
    // IsLoaded can end; result is not called.
    holder->Loaded = true;
    if (path.empty()) {
        return;
    }
    holder->Loaded = false;
    // A weak pointer, so that a pending load does not keep a dropped holder alive.
    const std::weak_ptr<ABResDataBase> weak = holder;
    AssetBundleResourceMgr::Load(name, holder->AssetType(), [weak, name, result](const std::shared_ptr<Asset>& asset) {
        const ABResHolder target = weak.lock();
        if (!target) {
            // Nobody is left to give the use back.
            AssetBundleResourceMgr::UnLoad(name);
            return;
        }
        if (target->BundleName != name) {
            // The holder has moved on, and gave the use back as it did: a second give-back would take another
            // user's.
            return;
        }
        // Loaded means finished, not successful: it turns true for a null asset too, and Ready
        // tells whether there is a resource.
        target->SetAsset(asset);
        target->Loaded = true;
        if (result) {
            result(asset);
        }
    });
}

void ABResourceManager::Unload(const ABResHolder& holder) {
    if (holder->BundleName.empty()) {
        return;
    }
    AssetBundleResourceMgr::UnLoad(holder->BundleName);
    holder->BundleName.clear();
    holder->ClearResource();
    holder->Loaded = false;
}

IntroResourceManager::IntroResourceManager(const Ref<Component>& owner) {
    // Without an owner nothing steps the queue, and requests wait until Update is called from
    // elsewhere.
    if (owner) {
        // The routine ends with its owner.
        owner->StartRoutine(Stepping());
    }
}

Routine IntroResourceManager::Stepping() {
    while (true) {
        Update();
        co_await NextFrame();
    }
}

std::string IntroResourceManager::FullName(const std::string& path) {
    std::string name = fmt::format(fmt::runtime(AssebBundlePath), path);
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension.empty()) {
        return name;
    }
    // Removes each occurrence of the extension text, searching on from the point of the last cut:
    // "ui/icon.png" ends as "IntroductionBattle/ui/icon".
    for (size_t at = name.find(extension); at != std::string::npos; at = name.find(extension, at)) {
        name.erase(at, extension.size());
    }
    return name;
}

void IntroResourceManager::Load(const std::string& path, const ABResHolder& holder,
                                Action<const std::shared_ptr<Asset>&> result) {
    const std::string name = FullName(path);
    if (holder->BundleName == name) {
        return;
    }
    Unload(holder);
    holder->BundleName = name;
    // An object already in the table is delivered within this call, so result can run before Load
    // returns.
    if (const auto found = Loaded.find(name); found != Loaded.end()) {
        ++found->second.Counter;
        holder->SetAsset(found->second.Object);
        holder->Loaded = true;
        if (result) {
            result(found->second.Object);
        }
        return;
    }
    if (!Requests.contains(name)) {
        auto request = std::make_shared<Request>(holder->AssetType());
        request->OnResult.Add(Bind(this, [this, name](const std::shared_ptr<Asset>& object) {
            // A failed load is not stored, so a later Load of the same name queues a new request.
            if (object) {
                Loaded[name] = Node{1, object};
            }
        }));
        Requests.emplace(name, request);
    }
    const std::shared_ptr<Request>& request = Requests.at(name);
    // Types are compared by address. The first asker fixes the type of a request; a later asker of
    // another type is finished at once with null instead of waiting.
    if (&request->AssetType() != &holder->AssetType()) {
        // Another type holds the name's load.
        holder->Loaded = true;
        if (result) {
            result(nullptr);
        }
        return;
    }
    holder->Loaded = false;
    holder->ClearResource();
    request->_list.push_back(holder);
    if (result) {
        request->OnResult.Add(result);
    }
}

void IntroResourceManager::Request::Load(const std::string& name) {
    const std::shared_ptr<Asset> object = Resources::Load(name, _type);
    if (!object) {
        Log::Warning("{} is not shipped with the application", name);
    }
    for (const auto& weak : _list) {
        // Only holders that still wait for this name get it.
        if (const ABResHolder holder = weak.lock(); holder && holder->BundleName == name) {
            holder->SetAsset(object);
            holder->Loaded = true;
        }
    }
    // Comes after the holders are filled, so a callback finds its holder already set.
    OnResult(object);
}

void IntroResourceManager::Update() {
    for (int done = 0; done < 3 && !Requests.empty(); ++done) {
        const auto [name, request] = *Requests.begin();
        // Name and request are copies, so they survive the removal. Taking the request out first
        // keeps a callback that calls Load from joining a request already carried out.
        Requests.erase(name);
        request->Load(name);
    }
}

void IntroResourceManager::Unload(const ABResHolder& holder) {
    if (holder->BundleName.empty()) {
        return;
    }
    if (const auto found = Loaded.find(holder->BundleName); found != Loaded.end() && --found->second.Counter <= 0) {
        Loaded.erase(found);
    }
    // For a holder still waiting, the cleared name is what makes Request::Load pass it over.
    holder->BundleName.clear();
    holder->ClearResource();
    holder->Loaded = false;
}

void IntroResourceManager::Dispose() {
    Requests.clear();
    Loaded.clear();
    // The shipped assets that the requests read stay loaded for the run, as the engine keeps every shipped asset it
    // reads.
}

int BattleUnitIdManager::MakeId() {
    // Counts up before returning, so a counter at 0 gives 1 first; BattleObjectId relies on this,
    // as 0 means no id taken yet.
    return ++*IdCounter;
}

// Numbering starts at 1 again, so ids handed out earlier can come up a second time.
void BattleUnitIdManager::Clear() {
    *IdCounter = 0;
}

int BattleObjectId::ObjectId() {
    if (_objectId == 0) {
        _objectId = BattleUnitIdManager::MakeId();
    }
    return _objectId;
}

void BattleObjectId::Dispose() {
    if (_objectId != 0) {
        BattleUnitIdManager::Remove(_objectId);
        _objectId = 0;
    }
}

} // namespace Tamsel::Battle
