/*
 * Shows what a draw gave, in two independent ways. GachaResultUI takes the first prize as a
 * character, fills in its texts and numbers and requests its skeleton, which arrives later through
 * a callback. GachaPrizeWindow gives each prize a GachaResultIcon, opens the icons in turn and
 * recycles them between draws through its _free and _used lists. In both, the order of the calls
 * matters, because one step leaves state that the next one reads.
 */
#include "story/introduction/flow/GachaProcess.h"

#include "app/main/MainServices.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/models/Reflectors.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/operations/Answers.h"
#include "util/playback/AnimatorCtrl.h"

#include <ranges>

namespace Tamsel::Introduct {

DESCRIBE(GachaResultUI) {
    FIELDS(_prizeWindow, _spineAnchor, NameText, VoiceActorNameText, RarityImage, ElementImage, RoleIconImage, RoleName,
           LevelValueText, MaxLevelValueText, TotalStatusValueText, HpValueText, AtkValueText, DefValueText,
           HealValueText, CriticalRatioValueText, CriticalScaleValueText);
    OPTIONAL_FIELDS(_sortingLayer, _sortingOrder);
}

DESCRIBE(GachaResultIcon) {
    FIELDS(_animator, _changeItem, _iconAnchor, _mainIcon);
}

DESCRIBE(GachaPrizeWindow) {
    FIELDS(_animator, _iconPrefab, _iconAnchor, _tapArea);
    OPTIONAL_FIELDS(_openSpan);
}

namespace {

void SetNumber(const Ref<Text>& text, int64_t value) {
    text->SetText(std::to_string(value));
}

} // namespace

// The result display

Routine GachaResultUI::ShowResult(std::shared_ptr<const UserData::UserGachaResponse> response) {
    // Comes before the load, because OnSpineLoaded drops a skeleton that arrives while this window
    // is inactive.
    _prizeWindow->SetActive(true);
    const int characterId = response->Adds.front().ItemID.ID();
    const CharacterDetail::MasterCharacterDetailModel model(characterId);
    // Has to precede LoadSpine: unloading releases whatever _characterId and _dressId name, and
    // loading overwrites them. The other way round, the new character would be released in place
    // of the old one.
    UnloadSpine();
    LoadSpine(model.CharacterId(), model.DressId());
    RefrectUI(model);
    co_return;
}

Routine GachaResultUI::HideResult() {
    UnloadSpine();
    _prizeWindow->SetActive(false);
    co_return;
}

void GachaResultUI::RefrectUI(const CharacterDetail::MasterCharacterDetailModel& model) {
    NameText->SetText(model.FullName());
    VoiceActorNameText->SetText(model.Profile().VoiceActorName());
    RarityUIRefrector::Refrect(*RarityImage, model.Rarity());
    // Without the icon service the element and role keep what they showed before; the numbers
    // below are still filled in.
    if (const auto& icons = MainServices::IconDisp()) {
        ElementImage->SetSprite(icons->GetElementSprite(model.Element()));
        RoleIconImage->SetSprite(icons->GetRoleIcon(model.MainRole()));
        RoleName->SetText(icons->GetRoleText(model.MainRole()));
    }
    SetNumber(LevelValueText, model.Level());
    SetNumber(MaxLevelValueText, model.MaxLevel());
    SetNumber(TotalStatusValueText, model.FullTotalStatus());
    const StatusModel status = model.NakedStatus();
    SetNumber(HpValueText, status.Hp);
    SetNumber(AtkValueText, status.Atk);
    SetNumber(DefValueText, status.Def);
    SetNumber(HealValueText, status.Heal);
    SetNumber(CriticalRatioValueText, status.CriticalRatio);
    SetNumber(CriticalScaleValueText, status.CriticalScale);
}

void GachaResultUI::LoadSpine(int characterId, uint8_t dressId) {
    // Kept as the skeleton now wanted: OnSpineLoaded compares a late arrival with these, and
    // UnloadSpine releases by them.
    _characterId = characterId;
    _dressId = dressId;
    MasterDataManager::Instance().PCMaster().LoadSpine(
        characterId, dressId, Bind(this, [this, characterId, dressId](const Ref<Skeleton>& loaded) {
            OnSpineLoaded(characterId, dressId, loaded);
        }));
}

void GachaResultUI::OnSpineLoaded(int characterId, uint8_t dressId, const Ref<Skeleton>& loaded) {
    // Drops an arrival that is no longer wanted. If 10 is requested and then 20 before 10 arrives,
    // the callback for 10 finds _characterId at 20 and stops here. A failed load or a window
    // closed in the meantime ends here too.
    if (!loaded || characterId != _characterId || dressId != _dressId || !_prizeWindow->ActiveSelf()) {
        return;
    }
    _spine = Instantiate(loaded, _spineAnchor);
    Node& node = _spine->Owner();
    node.SetActive(true);
    if (const Ref<const Bone> pos = _spine->FindBone("Pos1")) {
        const Vec3 scale = node.WorldScale();
        const Vec2 bone = pos->Position();
        // Moves the node so that the bone, and not the node's origin, lies on the anchor. With the
        // bone at (2, 3) and a world scale of 0.5, the node goes 1 to the left of the anchor and
        // 1.5 below it.
        node.SetPosition(_spineAnchor->Position() - Vec3(bone.x * scale.x, bone.y * scale.y, 0));
    }
    node.SetLayer(_spineAnchor->Layer());
    // Inactive children are included, so a part that is shown later already has the right sorting.
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // Without a layer name the renderers keep their own layer, but the order is overwritten
        // even when it is the default 0.
        if (!_sortingLayer.empty()) {
            renderer->SetSortingLayer(_sortingLayer);
        }
        renderer->SetSortingOrder(_sortingOrder);
    }
    _spine->SetMotion("Idle", true);
}

void GachaResultUI::UnloadSpine() {
    if (!_spine) {
        return;
    }
    const Ref<Node> node = &_spine->Owner();
    node->SetParent(nullptr);
    Destroy(node);
    // The ids still name the instance just destroyed. Setting _spine to null afterwards makes a
    // second call return at once.
    MasterDataManager::Instance().PCMaster().UnloadSpine(_characterId, _dressId);
    _spine = nullptr;
}

// The introduction's own icon window

void GachaResultIcon::SetItemID(const ItemID& item) {
    Owner().SetActive(true);
    _iconAnchor->SetActive(false);
    _changeItem->Owner().SetActive(false);
    // Icons are reused, so the mark of an earlier draw has to go.
    _change = false;
    const char* state = item.Category() == ItemCategory::Equipment   ? "Equip"
                        : item.Category() == ItemCategory::Character ? "Chara"
                                                                     : "Item";
    _animator->SetFirstFrame(state);
    _mainIcon->SetItemID(item);
    // Applied after the category's state, so the icon rests at the start of the state that Open
    // plays.
    _animator->SetFirstFrame("Open");
}

// Must follow SetItemID, which clears the mark and hides the substitute. The substitute is only
// filled here and comes into view in Open.
void GachaResultIcon::Change(const UserItemDataResponse& item) {
    _change = true;
    _changeItem->SetItemID(item.ItemID);
    _changeItem->SetNum(item.Num);
}

void GachaResultIcon::Open() {
    _animator->Play("Open");
    _iconAnchor->SetActive(true);
    if (_change) {
        _changeItem->Owner().SetActive(true);
    }
}

void GachaResultIcon::EnableLongTap() {
    _mainIcon->EnableLongTap(false, false);
}

void GachaResultIcon::Dispose() {
    _mainIcon->Dispose();
    if (_changeItem) {
        _changeItem->Dispose();
    }
}

Ref<GachaResultIcon> GachaPrizeWindow::TakeIcon(const Ref<Node>& anchor) {
    Ref<GachaResultIcon> icon;
    // A recycled icon is preferred; a new one is made only when none is free.
    if (!_free.empty()) {
        icon = _free.back();
        _free.pop_back();
        icon->Owner().SetParent(anchor, Keep::Local);
    } else {
        icon = Instantiate(_iconPrefab, anchor);
    }
    icon->Owner().SetLocalPosition(Vec3(0));
    // The order of this list counts: ShowIcons opens it from back to front.
    _used.push_back(icon);
    return icon;
}

void GachaPrizeWindow::InitIcons(const UserData::UserGachaResponse& response) {
    // A working copy, since each record that is used gets erased. With prizes 7 and 7 and one
    // record for 7, the loop reaches the second prize first and gives it the substitute; the first
    // finds no record and stays plain.
    std::vector<GachaResponse::DuplicateResponce> duplicates = response.PCDuplicates;
    for (const Ref<GachaResultIcon>& icon : _used) {
        if (icon) {
            icon->Owner().SetActive(false);
            _free.push_back(icon);
        }
    }
    _used.clear();
    const auto& adds = response.Adds;
    // Tests before it decrements: three prizes give 2, 1, 0, and an empty list never enters the
    // body.
    for (size_t i = adds.size(); i-- > 0;) {
        // Prizes beyond the last anchor hang from the window itself.
        const Ref<Node> anchor = i < _iconAnchor.size() ? _iconAnchor[i] : Ref<Node>(&Owner());
        const Ref<GachaResultIcon> icon = TakeIcon(anchor);
        const ItemID item = adds[i].ItemID;
        icon->SetItemID(item);
        // Going backwards and always placing in front leaves prizes that share a parent in draw
        // order.
        icon->Owner().SetAsFirstSibling();
        if (item.Category() == ItemCategory::Character) {
            const auto found =
                std::ranges::find_if(duplicates, [&](const auto& duplicate) { return duplicate.CharaID == item.ID(); });
            if (found != duplicates.end() && found->Item) {
                icon->Change(*found->Item);
                duplicates.erase(found);
            }
        }
    }
    ItemIconDistributor::Apply();
}

Routine GachaPrizeWindow::ShowIcons(int, std::shared_ptr<const UserData::UserGachaResponse> response) {
    InitIcons(*response);
    co_await _animator->PlayToEnd("In");
    // The icons were taken from the last prize to the first, so the last one taken is the first prize's: they open
    // in the order of the draw.
    const std::vector<Ref<GachaResultIcon>> icons = _used;
    for (const Ref<GachaResultIcon>& icon : std::views::reverse(icons)) {
        if (icon) {
            icon->Open();
            // _used may change during this wait; the loop walks the copy, so it is not disturbed.
            co_await Seconds(_openSpan);
        }
    }
    // A separate pass, so long taps work only once the last icon has opened.
    for (const Ref<GachaResultIcon>& icon : icons) {
        if (icon) {
            icon->EnableLongTap();
        }
    }
}

Routine GachaPrizeWindow::HideIcons() {
    co_await _animator->PlayToEnd("Out");
}

void GachaPrizeWindow::Dispose() {
    for (const Ref<GachaResultIcon>& icon : _used) {
        if (icon) {
            icon->Dispose();
        }
    }
    _used.clear();
    _free.clear();
}

} // namespace Tamsel::Introduct
