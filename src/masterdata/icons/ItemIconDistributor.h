#pragma once

#include "framework/assets/AssetBundleResourceMgr.h"
#include "masterdata/icons/IItemIconRequestItem.h"
#include "util/instances/UniqueInstanceObject.h"

#include <map>

namespace Tamsel {

class IIconRequestBase;

/// Loads each item picture once for all the icons that show it, and releases it when the last of them has left.
/// Without one in the scene, the static operations do nothing.
class ItemIconDistributor : public UniqueInstanceObject<ItemIconDistributor> {
    DESCRIBED(ItemIconDistributor, Component);

public:
    static constexpr const char* ItemIconAssetPath = "Assets/AssetBundles/Items/{0}";

    static void Use(IItemIconRequestItem& user);

    /// Call it while the user still has the item that it was registered with.
    static void Unuse(IItemIconRequestItem& user);

    /// Has the loads and releases that are due made at the end of the frame.
    static void Apply();

    /// Ends once the user's picture has arrived, or never will. It starts no load.
    static Routine WaitLoading(Ref<IItemIconRequestItem> user);

    /// None for a category without pictures of its own.
    static std::optional<std::string> GetBundleName(const ItemID& item);
    static std::string GetItemIconPath(const ItemID& item);
    /// Whether the item is a character's own symbol, which is pictured by that character: a limit-break item whose id
    /// is a character's.
    static bool IsCharacterSymbol(const ItemID& item);

    template <class T> static void LoadAssetBundle(const std::string& name, Action<AssetHandle<T>> result) {
        AssetBundleResourceMgr::Load<T>(AssetPath(name), std::move(result));
    }
    static void UnloadAssetBundle(const std::string& name) { AssetBundleResourceMgr::UnLoad(AssetPath(name)); }

    /// Null for a name that is neither a picture's nor a table's.
    static std::shared_ptr<IIconRequestBase> MakeIconRequest(const std::string& name);
    static std::shared_ptr<IIconRequestBase> MakeIconLoader(const ItemID& item);

    void UseIcon(IItemIconRequestItem& user);
    void UnuseIcon(IItemIconRequestItem& user);
    void ApplyRequest() { UpdateRequest = true; }
    Routine WaitIconLoading(Ref<IItemIconRequestItem> user);
    Ref<IIconRequestBase> GetRequestInfo(const std::string& name, bool make);
    void DisposeIcons();

private:
    /// One user's hold on a character's face or symbol. These are not shared.
    struct Portrait : Trackable {
        Ref<IItemIconRequestItem> user;
        std::string path;
    };

    static std::string AssetPath(const std::string& name);

    void EachLateFrame() override;
    void DestoryObject() override { DisposeIcons(); }
    void UsePortrait(IItemIconRequestItem& user, const ItemID& item);
    void ReleasePortraits(const Function<bool(const Portrait&)>& isDone);

    std::map<std::string, std::shared_ptr<IIconRequestBase>> List;
    std::vector<std::shared_ptr<Portrait>> _portraits;
    bool UpdateRequest = false;
};

} // namespace Tamsel
