/*
 * Builds one page of the carousel and places it for a given carousel position. Init makes the draw
 * buttons from the server's entries and then waits for LoadPickUp, which loads the featured prizes
 * side by side through AddPickUp. After that, the position setters decide whether the page and its
 * prizes show, while ChangePickUpItem moves the turn to the next prize. Both work through
 * _pickUpItems, _pickUpItemNumber and _isPickUpActive. Icons and figures are held resources, so
 * RemovePickUpItems has to give them back before the list is refilled or the page goes away.
 */
#include "outgame/gacha_shop/gacha/list/GachaScreenUI.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "ui/details/UICharaProfile.h"
#include "ui/icons/characters/UICharaIcon.h"

namespace Tamsel::Gacha {

namespace {
constexpr char IdleMotion[] = "Idle";
/// Pages this far from the carousel position or further are out of view.
constexpr float PagesInView = 2;
} // namespace

DESCRIBE(GachaScreenUI) {
    FIELDS(_screenParent, _buttonAnchor, _buttonPrefab, _gemButtonPrefab, _bannerAnchor, _gachaDetailButton,
           _gachaPercentageButton);
    // The nodes, icons and profile listed here may be absent, and the code tests each of them
    // before use.
    OPTIONAL_FIELDS(_characterAnchor, SortingLayer, _charaIcon, _charaProfile, _itemIconParent, _itemIcon,
                    _charaIconPicture, _gachaWidthOffset, _gachaHeightOffset, _gachaRotationOffset, _gachaScaleOffset,
                    _spineDeleteOffset, _bannerMinAlpha, _bannerMaxAlpha);
}

GachaScreenUI::PickUpItemsData::PickUpItemsData(Ref<Node> pickUpItem, ItemID itemId,
                                                std::shared_ptr<ItemIconCtrl> itemIcon)
    : _pickUpItem(std::move(pickUpItem)), _itemID(itemId), _itemIcon(std::move(itemIcon)) {}

void GachaScreenUI::PickUpItemsData::SetViewableItems(bool value) {
    if (_pickUpItem) {
        _pickUpItem->SetActive(value);
    }
    // Equipment registers its icon again each time it is shown. The old registration is released
    // before the id is set, and Apply follows once the new one is in place.
    if (value && IsMachina() && _itemIcon) {
        ItemIconDistributor::Unuse(*_itemIcon);
        _itemIcon->SetItemID(_itemID);
        ItemIconDistributor::Use(*_itemIcon);
        ItemIconDistributor::Apply();
    }
}

void GachaScreenUI::PickUpItemsData::SetCharacterData(const Ref<UICharaIcon>& icon,
                                                      const Ref<UICharaProfile>& profile) const {
    if (!IsChara() && !IsMachina()) {
        return;
    }
    if (icon) {
        // The featured character's face, which the marks alone would leave empty.
        if (IsChara()) {
            icon->Load(_itemID.ID(), 0);
        }
        icon->SetCharacterParam(ItemIDEx::GetElement(_itemID), ItemIDEx::GetRarity(_itemID), ItemIDEx::GetRole(_itemID),
                                1);
    }
    if (profile) {
        if (IsMachina()) {
            profile->SetItemProfile(_itemID.ID());
        } else {
            profile->SetCharacterProfile(_itemID.ID());
        }
    }
}

void GachaScreenUI::PickUpItemsData::DestroyObject() {
    // The icon is released while its picture still exists, since the node destroyed next is the
    // one that carries it.
    if (_itemIcon) {
        ItemIconDistributor::Unuse(*_itemIcon);
    }
    if (_pickUpItem) {
        Destroy(*_pickUpItem);
        _pickUpItem = nullptr;
    }
}

void GachaScreenUI::PickUpItemsData::UnloadAsset() const {
    // Counterpart of the AwaitSpine call in AddPickUp. Equipment loads no figure, so it has
    // nothing to unload.
    if (IsChara()) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(_itemID.ID(), 0);
    }
}

Routine GachaScreenUI::Init(std::shared_ptr<const GachaMasterPack> pack, std::vector<GachaSetResponse> response,
                            int index) {
    // Holds ChangePickUpItem back until LoadPickUp has finished and sets this to true again.
    _initialized = false;
    GachaIndex = index;
    UnUseAll();
    int firstGachaId = pack->GachaID;
    bool hasFirst = false;
    for (const GachaSetResponse& entry : response) {
        // Entries of other gachas are skipped, so the id that the detail and percentage buttons
        // report is the pack's own.
        if (entry.GachaId != pack->GachaID) {
            continue;
        }
        // An entry that the master pack lacks gets no button.
        const auto set = RowAt(pack->Sets, entry.SetId);
        const auto pattern = set ? RowAt(set->Patterns, entry.PatternId) : nullptr;
        if (!pattern) {
            Log::Warning("Gacha {} lists set {} pattern {}, which the tables lack.", entry.GachaId, entry.SetId,
                         entry.PatternId);
            continue;
        }
        if (!hasFirst) {
            firstGachaId = entry.GachaId;
            hasFirst = true;
        }
        const Ref<GachaButton> button = Use(pattern->ItemID == ItemID::Gem(GemCategory::Compensation));
        button->SetMaster(pattern);
        // The pattern is captured by value and stays alive with the listener, while GachaIndex is
        // read at the time of the press.
        button->Button().SetListener(Bind(this, [this, pattern] {
            if (OnButtonSelected) {
                OnButtonSelected(GachaIndex, pattern);
            }
        }));
        button->Owner().SetActive(true);
    }
    // Pages of the Normal display type hide both buttons and get no listeners for them.
    const bool hasDetail = pack->gachaDisplayType != GachaDisplayType::Normal;
    _gachaDetailButton.SetActive(hasDetail);
    _gachaPercentageButton.SetActive(hasDetail);
    if (hasDetail) {
        _gachaDetailButton.SetListener(Bind(this, [this, firstGachaId] {
            if (OnDetailSelected) {
                OnDetailSelected(firstGachaId);
            }
        }));
        _gachaPercentageButton.SetListener(Bind(this, [this, firstGachaId] {
            if (OnPercentageButtonSelected) {
                OnPercentageButtonSelected(firstGachaId);
            }
        }));
    }
    co_await LoadPickUp(pack);
}

Routine GachaScreenUI::LoadPickUp(std::shared_ptr<const GachaMasterPack> pack) {
    RemovePickUpItems();
    std::vector<ItemID> items;
    const auto& gachas = MasterManager::Current().GachaItem;
    const auto master = gachas ? (*gachas)[pack->GachaID] : nullptr;
    if (master && master->PickUpItems) {
        for (const ItemID& item : *master->PickUpItems) {
            if (item.Category() == ItemCategory::Character || item.Category() == ItemCategory::Equipment) {
                items.push_back(item);
            }
        }
    }
    // Without a character anchor no featured prize is loaded, not even equipment, which would not
    // be placed there.
    if (!items.empty() && _characterAnchor) {
        std::vector<RoutineHandle> loads;
        for (const ItemID& item : items) {
            // All loads are started before the first wait, so they overlap. Each one appends its
            // prize when it is done, so the prizes take turns in the order of finishing, which may
            // differ from the table's.
            loads.push_back(StartRoutine(AddPickUp(item)));
        }
        for (const RoutineHandle& load : loads) {
            co_await Until([load] { return !load.IsRunning(); });
        }
    }
    _pickUpItemNumber = 0;
    // A page without featured prizes shows no profile.
    if (_charaIcon && _charaIcon->Owner().Parent()) {
        _charaIcon->Owner().Parent()->SetActive(!_pickUpItems.empty());
    }
    // Set even when nothing was featured or every load failed; ChangePickUpItem checks for an
    // empty list itself.
    _initialized = true;
}

Routine GachaScreenUI::AddPickUp(ItemID item) {
    if (item.Category() == ItemCategory::Equipment) {
        // The picture of _itemIcon serves as the template. If it or the parent for the copies is
        // missing, the equipment is left out.
        const Ref<Image> original = _itemIcon.Picture();
        if (!original || !_itemIconParent) {
            co_return;
        }
        const Ref<Image> copy = Instantiate(Ref(&original->Owner()), _itemIconParent)->GetComponent<Image>();
        copy->Owner().SetActive(false);
        _pickUpItems.emplace_back(Ref(&copy->Owner()), item, std::make_shared<ItemIconCtrl>(copy));
        co_return;
    }
    // A figure that does not load leaves that crew member out, and the page goes on without them.
    const Cell<Ref<Skeleton>> loaded;
    co_await PlayerCharacterMasterManager::AwaitSpine(item.ID(), 0, loaded);
    const Ref<Skeleton> prefab = *loaded;
    if (!prefab) {
        Log::Warning("The figure of the featured crew member {} could not be loaded.", item.ID());
        // Needed here because RemovePickUpItems unloads only prizes that reached _pickUpItems, and
        // this one never will.
        MasterDataManager::Instance().PCMaster().UnloadSpine(item.ID(), 0);
        co_return;
    }
    const Ref<Node> figure = Instantiate(Ref(&prefab->Owner()), _characterAnchor);
    figure->SetLayer(_characterAnchor->Layer());
    // Inactive children are included, so that parts switched on later are drawn in the same
    // sorting layer as the rest.
    for (const Ref<Renderer>& renderer : figure->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetSortingLayer(SortingLayer);
    }
    if (const Ref<Skeleton> skeleton = figure->GetComponentInChildren<Skeleton>()) {
        skeleton->SetMotion(IdleMotion, true);
    }
    // Starts hidden, as the equipment copies do; ViewPickUpNow switches it on when its turn comes.
    figure->SetActive(false);
    _pickUpItems.emplace_back(figure, item, nullptr);
}

bool GachaScreenUI::ShowsAt(float index) const {
    // The bounds themselves count as out of view: page 3 shows for positions between 1 and 5, but
    // not at 1 or 5.
    return !(index <= GachaIndex - PagesInView || index >= GachaIndex + PagesInView);
}

void GachaScreenUI::UpdatePickUpsAt(float index) {
    // Narrower than ShowsAt. With the default offset of 0.7, page 3 shows its prize between 2.3
    // and 3.7, so halfway between two pages, at 2.5, both page 2 and page 3 show theirs.
    if (GachaIndex - _spineDeleteOffset < index && index < GachaIndex + _spineDeleteOffset) {
        _isPickUpActive = true;
        ViewPickUpNow();
    } else {
        _isPickUpActive = false;
        DisableAllPickUp();
    }
}

void GachaScreenUI::SetGachaPositionVertical(float index, float /*width*/, float height) {
    // `index` is the carousel position; the page's own place is GachaIndex.
    const float d = index - static_cast<float>(GachaIndex);
    if (!ShowsAt(index)) {
        _screenParent->SetActive(false);
        Owner().SetAnchoredPosition({0, 0});
    } else {
        _screenParent->SetActive(true);
        // With the default offset of 0.05 and a height of 1000, page 3 stands at y = -50 when the
        // carousel is at 2, and at 50 when it is at 4.
        Owner().SetAnchoredPosition({0, _gachaHeightOffset * height * d});
        // A button gives up its icon when it is disabled, so a page coming back into view has to
        // register it again.
        for (const Ref<GachaButton>& button : Buttons) {
            button->Reuse();
        }
    }
    UpdatePickUpsAt(index);
    // The height is 0 until SetGachaUIHeight is called, and the test avoids dividing by it. The
    // banner fades with distance from the centre: y = -50 with a height of 1000 gives 0.95. The
    // result is kept between the two alpha limits.
    if (_bannerUI && _gachaUIHeight != 0) {
        const float y = Owner().AnchoredPosition().y;
        const float alpha = std::clamp(1 - std::abs(y / _gachaUIHeight), _bannerMinAlpha, _bannerMaxAlpha);
        _bannerUI->SetBannerColor(Color(1, 1, 1, alpha));
    }
}

void GachaScreenUI::SetGachaPosition(float index, float width, float height) {
    // How far this page stands from the carousel position: the fan spreads later pages to the right, turned that way.
    const float offset = static_cast<float>(GachaIndex) - index;
    if (!ShowsAt(index)) {
        _screenParent->SetActive(false);
        Owner().SetAnchoredPosition({0, 0});
        Owner().SetLocalEulerAngles({0, 0, 0});
        Owner().SetLocalScale({0, 0, 0});
    } else {
        _screenParent->SetActive(true);
        // With the default offsets and a width and height of 1000, page 3 at position 2 has an
        // offset of 1, which gives x = 800, y = -50, a rotation of -22.5 degrees and a scale of
        // 0.8. Drop and scale use the absolute offset, so pages on both sides sink and shrink
        // alike.
        Owner().SetAnchoredPosition(
            {_gachaWidthOffset * width * offset, -_gachaHeightOffset * height * std::abs(offset)});
        Owner().SetLocalEulerAngles({0, 0, _gachaRotationOffset * -offset});
        const float scale = 1 - std::abs(offset) * _gachaScaleOffset;
        Owner().SetLocalScale({scale, scale, scale});
        for (const Ref<GachaButton>& button : Buttons) {
            button->Reuse();
        }
    }
    UpdatePickUpsAt(index);
}

void GachaScreenUI::ViewPickUpNow() {
    // Runs on every position update near the centre as well as on a change of turn, so it has to
    // give the same result when repeated for the same prize.
    for (int i = 0; i < std::ssize(_pickUpItems); ++i) {
        if (i == _pickUpItemNumber) {
            _pickUpItems[i].SetViewableItems(true);
            ShowFeaturedPicture(_pickUpItems[i]);
            _pickUpItems[i].SetCharacterData(_charaIcon, _charaProfile);
        } else {
            _pickUpItems[i].SetViewableItems(false);
        }
    }
}

void GachaScreenUI::ShowFeaturedPicture(const PickUpItemsData& shown) {
    // Only equipment wants a picture of its own. Going from one crew member to another compares
    // empty with empty and returns early; going from equipment to a crew member releases the
    // picture and leaves the id empty.
    const std::optional<ItemID> wanted = shown.IsMachina() ? std::optional(shown.Item()) : std::nullopt;
    if (!_charaIconPicture.Picture() || _charaIconPicture.ItemID() == wanted) {
        return;
    }
    // Letting go empties the picture, so it is done only when the picture changes, and before a face loads there.
    if (_charaIconPicture.ItemID()) {
        ItemIconDistributor::Unuse(_charaIconPicture);
    }
    _charaIconPicture.SetItemID(wanted);
    if (wanted) {
        ItemIconDistributor::Use(_charaIconPicture);
        ItemIconDistributor::Apply();
    }
}

void GachaScreenUI::DisableAllPickUp() {
    for (PickUpItemsData& item : _pickUpItems) {
        item.SetViewableItems(false);
    }
}

void GachaScreenUI::ChangePickUpItem() {
    if (!_initialized || _pickUpItems.empty()) {
        return;
    }
    // Wraps around, so three prizes go 0, 1, 2, 0; the check above keeps the divisor from being 0.
    // The turn also advances on a page away from the centre, which then shows the new prize when
    // it comes near.
    _pickUpItemNumber = (_pickUpItemNumber + 1) % static_cast<int>(_pickUpItems.size());
    if (_isPickUpActive) {
        ViewPickUpNow();
    } else {
        DisableAllPickUp();
    }
}

void GachaScreenUI::RemovePickUpItems() {
    if (_charaIconPicture.ItemID()) {
        ItemIconDistributor::Unuse(_charaIconPicture);
        _charaIconPicture.SetItemID(std::nullopt);
    }
    for (PickUpItemsData& item : _pickUpItems) {
        // The figure is destroyed before the asset it was made from is unloaded.
        item.DestroyObject();
        item.UnloadAsset();
    }
    _pickUpItems.clear();
}

Ref<GachaButton> GachaScreenUI::Use(bool isGem) {
    const Ref<GachaButton> button = Instantiate(isGem ? _gemButtonPrefab : _buttonPrefab, _buttonAnchor);
    // Both kinds of button take the name of the ordinary prefab, whichever one they were made
    // from.
    button->Owner().SetName(_buttonPrefab->Owner().Name());
    Buttons.push_back(button);
    ++ButtonUse;
    return button;
}

void GachaScreenUI::UnUseAll() {
    ButtonUse = 0;
    for (const Ref<GachaButton>& button : Buttons) {
        if (button) {
            Destroy(button->Owner());
        }
    }
    Buttons.clear();
}

void GachaScreenUI::Dispose() {
    UnUseAll();
    RemovePickUpItems();
}

void GachaScreenUI::WhenDestroyed() {
    // May follow Dispose: the list is empty and the picture's id cleared by then, so nothing is
    // released twice.
    RemovePickUpItems();
}

} // namespace Tamsel::Gacha
