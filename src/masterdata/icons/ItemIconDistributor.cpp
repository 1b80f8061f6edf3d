#include "masterdata/icons/ItemIconDistributor.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconRequest.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/managers/MasterDataManager.h"

namespace Tamsel {
namespace {

constexpr const char* GemIconBundleName = "Gem/Gem{0}.png";
constexpr const char* CoineIconBundleName = "Coin/Coin{0}.png";
constexpr const char* GrowthIconBundleName = "Growth/Growth{0}.png";
constexpr const char* ConsumptionIconBundleName = "Consumption/Consumption{0}.png";
constexpr const char* IconEquipItemPath = "EquipMent/equip{0}.png";
constexpr const char* IconPackageItemPath = "Package/Package{0}.png";
constexpr const char* IconGroupeMachinaItemPath = "GroupMachina/Machina{0:000}.png";
constexpr const char* ExtensionIconBundleName = "Extension/Extension{0}.png";
constexpr const char* EmblemIconBundleName = "Emblem/Emblem{0}.png";
constexpr const char* PassportIconBundleName = "Passport/Passport{0}.png";
constexpr const char* SpecialIllustIconBundleName = "SpecialIllust/Icon/sp_icon_{0}.png";
constexpr const char* GenericLimitBreakItemIconBundleName = "LimitBreak/LimitBreak{0:0000}.png";
constexpr const char* StoreProductIconBundleName = "Store/StoreProductIcon{0:D4}.png";

constexpr std::pair<ItemCategory, const char*> BundleNames[] = {
    {ItemCategory::Gem, GemIconBundleName},
    {ItemCategory::Coin, CoineIconBundleName},
    {ItemCategory::GrowthItem, GrowthIconBundleName},
    {ItemCategory::ConsumptionItem, ConsumptionIconBundleName},
    {ItemCategory::Equipment, IconEquipItemPath},
    {ItemCategory::Package, IconPackageItemPath},
    {ItemCategory::GroupMachina, IconGroupeMachinaItemPath},
    {ItemCategory::Extension, ExtensionIconBundleName},
    {ItemCategory::Emblem, EmblemIconBundleName},
    {ItemCategory::Passport, PassportIconBundleName},
    {ItemCategory::CharacterIllust, SpecialIllustIconBundleName},
    {ItemCategory::LimitBreakItem, GenericLimitBreakItemIconBundleName},
    {ItemCategory::StoreProduct, StoreProductIconBundleName},
};

/// Limit-break items with higher ids are the symbols of the characters with those ids.
constexpr int LastGenericLimitBreakItem = 999;

bool IsPortrait(const ItemID& item) {
    return item.Category() == ItemCategory::Character || ItemIconDistributor::IsCharacterSymbol(item);
}

} // namespace

DESCRIBE(ItemIconDistributor) {}

bool ItemIconDistributor::IsCharacterSymbol(const ItemID& item) {
    return item.Category() == ItemCategory::LimitBreakItem && item.ID() > LastGenericLimitBreakItem;
}

void ItemIconDistributor::Use(IItemIconRequestItem& user) {
    if (const auto distributor = Instance()) {
        distributor->UseIcon(user);
    }
}

void ItemIconDistributor::Unuse(IItemIconRequestItem& user) {
    if (const auto distributor = Instance()) {
        distributor->UnuseIcon(user);
    }
}

void ItemIconDistributor::Apply() {
    if (const auto distributor = Instance()) {
        distributor->ApplyRequest();
    }
}

Routine ItemIconDistributor::WaitLoading(Ref<IItemIconRequestItem> user) {
    if (const auto distributor = Instance()) {
        co_await distributor->WaitIconLoading(user);
    }
}

std::optional<std::string> ItemIconDistributor::GetBundleName(const ItemID& item) {
    for (const auto& [category, format] : BundleNames) {
        if (category == item.Category()) {
            return Format(format, item.ID());
        }
    }
    return std::nullopt;
}

std::string ItemIconDistributor::GetItemIconPath(const ItemID& item) {
    return "Items/" + GetBundleName(item).value_or("");
}

std::string ItemIconDistributor::AssetPath(const std::string& name) {
    return Format(ItemIconAssetPath, name);
}

std::shared_ptr<IIconRequestBase> ItemIconDistributor::MakeIconRequest(const std::string& name) {
    if (name.ends_with(".png")) {
        return std::make_shared<SpriteIconRequest>(name);
    }
    return name.ends_with(".asset") ? std::make_shared<SpriteIconPackRequest>(name) : nullptr;
}

std::shared_ptr<IIconRequestBase> ItemIconDistributor::MakeIconLoader(const ItemID& item) {
    return MakeIconRequest(GetBundleName(item).value_or(""));
}

void ItemIconDistributor::UseIcon(IItemIconRequestItem& user) {
    user.SetIcon(nullptr);
    ReleasePortraits([&](const Portrait& portrait) { return portrait.user == &user; });
    const std::optional<ItemID> item = user.ItemID();
    if (!item) {
        return;
    }
    if (IsPortrait(*item)) {
        UsePortrait(user, *item);
    } else if (const auto request = GetRequestInfo(GetBundleName(*item).value_or(""), true)) {
        request->Request(user);
    }
}

void ItemIconDistributor::UnuseIcon(IItemIconRequestItem& user) {
    user.SetIcon(nullptr);
    ReleasePortraits([&](const Portrait& portrait) { return portrait.user == &user; });
    if (const std::optional<ItemID> item = user.ItemID()) {
        if (const auto request = GetRequestInfo(GetBundleName(*item).value_or(""), false)) {
            request->Remove(user);
        }
    }
}

void ItemIconDistributor::UsePortrait(IItemIconRequestItem& user, const ItemID& item) {
    const int id = item.ID();
    if (id < 1) {
        return;
    }
    const auto portrait = _portraits.emplace_back(std::make_shared<Portrait>());
    portrait->user = user;
    const auto show = Bind(portrait.get(), [user = portrait->user, item](std::shared_ptr<Sprite> sprite) {
        if (user && user->ItemID() == item) {
            user->SetIcon(std::move(sprite));
        }
    });

    const PlayerCharacterMasterManager& characters = MasterDataManager::Instance().PCMaster();
    if (item.Category() == ItemCategory::Character) {
        portrait->path = characters.GetIconAssetPath(id, 0);
        characters.LoadIcon(id, 0, show);
    } else {
        portrait->path = Format(characters.SymbolIconAssetNameFormat, id, characters.GetDress(id, 0)->Icon);
        characters.LoadSymbolIcon(id, 0, show);
    }
}

void ItemIconDistributor::ReleasePortraits(const Function<bool(const Portrait&)>& isDone) {
    std::erase_if(_portraits, [&](const std::shared_ptr<Portrait>& portrait) {
        if (!isDone(*portrait)) {
            return false;
        }
        MasterDataManager::Instance().PCMaster().UnloadAssetBundle(portrait->path);
        return true;
    });
}

Routine ItemIconDistributor::WaitIconLoading(Ref<IItemIconRequestItem> user) {
    const std::optional<ItemID> item = user ? user->ItemID() : std::nullopt;
    if (!item || IsPortrait(*item)) {
        co_return;
    }
    const Ref<IIconRequestBase> request = GetRequestInfo(GetBundleName(*item).value_or(""), true);
    co_await Until([request] { return !request || request->Loaded() || request->Failed(); });
}

Ref<IIconRequestBase> ItemIconDistributor::GetRequestInfo(const std::string& name, bool make) {
    if (const auto found = List.find(name); found != List.end()) {
        return found->second.get();
    }
    const auto request = make ? MakeIconRequest(name) : nullptr;
    if (request) {
        List.emplace(name, request);
    }
    return request.get();
}

void ItemIconDistributor::DisposeIcons() {
    for (const auto& [name, request] : std::exchange(List, {})) {
        request->Dispose();
    }
    ReleasePortraits([](const Portrait&) { return true; });
}

void ItemIconDistributor::EachLateFrame() {
    if (!UpdateRequest) {
        return;
    }
    for (const auto& [name, request] : std::map(List)) {
        if (request->Empty()) {
            request->Dispose();
            List.erase(name);
        } else {
            request->Apply();
        }
    }
    ReleasePortraits([](const Portrait& portrait) { return !portrait.user; });
    UpdateRequest = false;
}

} // namespace Tamsel
