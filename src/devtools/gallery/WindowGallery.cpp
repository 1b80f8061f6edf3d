/*
 * Opens one kind of dialog, window or notice per method, filled with sample content, mostly
 * through the main manager. Yes/no and OK dialogs answer through the handler from Reporter, which
 * writes to the status text. ShowInfo works differently: it passes this component to the common
 * window as its content, so Make, Playing and Dispose belong together and share _isPlaying.
 * Windows that come as routines are started on this component.
 */
#include "devtools/gallery/WindowGallery.h"

#include "api/records/BaseRecords.h"
#include "api/records/MissionRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "ui/dialog/Review.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/text/UIInputFieldCtrl.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/RewardWindow.h"
#include "ui/windows/units/CmnAcquisitionLinks.h"
#include "ui/windows/units/CmnItemPriceDisp.h"

namespace Tamsel {
namespace {

// The prompt in ShowInput spells this limit out in words as well, so the two have to change
// together.
constexpr int NameLength = 8;
constexpr int LanternCount = 12;
constexpr ItemID Gold{ItemCategory::Coin, 2001};

// The instance is dereferenced at once, so the manager must exist before a window is asked for.
GameMainManager& Main() {
    return *GameMainManager::Instance();
}

} // namespace

DESCRIBE(WindowGallery) {
    FIELDS(_status, _playerName, _item, _prompt, _cost, _quantity, _buttons, _itemUnits, _banner);
    METHODS(ShowConfirm, ShowNotice, ShowDetailed, ShowInput, ShowMessage, ShowMissions, ShowInfo, ShowRewardMessage,
            ShowRewards, ShowMissionRewards, ShowFirstClear, ShowIllustration, ShowReview, ShowItemUnits, ShowBanner);
}

// Each call makes a new handler bound to this component; the dialogs share nothing but the status
// text it writes to.
Action<bool> WindowGallery::Reporter() {
    return Bind(this, [this](bool accepted) { _status->SetText(accepted ? "Accepted" : "Declined"); });
}

void WindowGallery::ShowConfirm() {
    Main().OpenDialogYN("Set out?", "The orchard gate stands open.\nWill you go on?", false, Reporter());
}

void WindowGallery::ShowNotice() {
    Main().OpenDialogOK({}, "The ferry does not run in a storm.", Reporter());
}

void WindowGallery::ShowDetailed() {
    Main().ShowDialogOKBySelf("Your pack is full", "100 / 100", "Sell some equipment to make room.",
                              "New finds wait in the gift box for 90 days.", nullptr, true, Reporter());
}

void WindowGallery::ShowInput() {
    // The window and the handler share this record: the typed text comes back in _inputString, and
    // the handler's copy of the pointer keeps the record alive until the answer.
    const auto input = std::make_shared<InputFieldStatus>(
        InputFieldStatus{._textComponent = _playerName, ._textType = InputTextType::Anything, ._strCount = NameLength});
    const auto rename = Bind(this, [this, input](bool accepted) {
        // A declined window leaves the shown name as it was.
        if (accepted) {
            _playerName->SetText(input->_inputString);
        }
    });
    StartRoutine(Main().InputWindow("Your name", {}, "What shall the isles call you?", "Up to 8 characters", nullptr,
                                    false, input, rename));
}

void WindowGallery::ShowMessage() {
    Main().ShowMessage("Your party has been saved.");
}

void WindowGallery::ShowMissions() {
    constexpr int Goal = 3;
    const auto missions = std::make_shared<MissionMasterItem>();
    for (const char* goal : {"Clear three quests ", "Light three lanterns "}) {
        // The ids follow the size of the table, giving 1 and 2. With UserCount at id + 1, the
        // first mission stands at 2 of 3 and the second at 3 of 3, so both an unfinished and a
        // finished one are shown.
        const int id = static_cast<int>(missions->RegularMissionInfo.size()) + 1;
        missions->RegularMissionInfo.push_back(
            std::make_shared<RegularMissionInfoMaster>(RegularMissionInfoMaster{.MissionId = id, .Body = goal}));
        Main().NotifyMission(std::make_shared<MissionResponse>(
            MissionResponse{.MissionId = id, .BaseCount = Goal, .UserCount = id + 1}));
    }
    // The current group is copied and only its mission table exchanged, so the other tables stay
    // installed as they were.
    MasterGroup tables = MasterManager::Current();
    tables.MissionMasterItems = missions;
    MasterManager::Instance()->Install(tables);
}

void WindowGallery::ShowInfo() {
    // This component is itself the setter that supplies the window's title and content.
    Main().InfoWnd()->OpenStandaloneCmnWindow(this);
}

// Builds the window's content below the anchor and marks it as playing. The owner is not needed,
// as the buttons call back to this component.
void WindowGallery::Make(const Ref<Component>&, const Ref<Node>& anchor) {
    _isPlaying = true;
    _item.Make(anchor);
    _item.Entity->SetItemID(Gold);
    ItemIconDistributor::Apply();
    _prompt.Make(anchor);
    _prompt.Entity->Set("How many lanterns will you light?");
    _quantity.Make(anchor);
    // The choice runs from 1 to 12 lanterns.
    _quantity.Entity->Init(1, LanternCount);
    _cost.Make(anchor);
    _cost.Entity->Set(Gold, 0);
    _buttons.Make(anchor);
    _buttons.Entity->OnSelected = Bind(this, [this](const std::string& key) {
        // "Ask" opens a dialog and leaves the window playing; any other key makes Playing return
        // false.
        if (key == "Ask") {
            ShowConfirm();
        } else {
            _isPlaying = false;
        }
    });
}

// Gives back the five units that Make created. A unit added there needs its line here too.
void WindowGallery::Dispose() {
    _item.Dispose();
    _cost.Dispose();
    _prompt.Dispose();
    _quantity.Dispose();
    _buttons.Dispose();
}

void WindowGallery::ShowRewardMessage() {
    Main().RewardWnd()->OpenRewardMessage("Ability raised", "Ember Heart has reached level 3.");
}

void WindowGallery::ShowRewards() {
    // Gems, three kinds of coin and a character, with counts from 1 to 12000, so that the list
    // shows differing icons and widths of number.
    const std::vector<UserItemDataResponse> gifts = {{{ItemCategory::Gem, 1002}, 50},
                                                     {{ItemCategory::Coin, 2001}, 12000},
                                                     {{ItemCategory::Coin, 2002}, 300},
                                                     {{ItemCategory::Coin, 2003}, 10},
                                                     {{ItemCategory::Character, 10005}, 1}};
    StartRoutine(Main().RewardWnd()->OpenRewardList("Gifts received", gifts, true, RewardWindow::Size::L));
}

void WindowGallery::ShowMissionRewards() {
    // More than the window shows at once, so that the list scrolls.
    MissionRewardResponse reward;
    for (const auto& row : MasterManager::Current().ItemsItem->ItemMaster) {
        // The rows of characters' own symbols only lend their names; no one is given such an item.
        if (ItemIconDistributor::IsCharacterSymbol({row->CategoryId, row->ItemId})) {
            continue;
        }
        // The count is the item's place in the list: 1 for the first, 2 for the second. Skipped
        // rows leave no gap, since the size grows only with items that are added.
        reward.RewardItems.push_back({{row->CategoryId, row->ItemId}, static_cast<int>(reward.RewardItems.size()) + 1});
    }
    StartRoutine(Main().RewardWnd()->RewardGift(GameMainManager::GetCommonTxt("RewardMission"), reward, reward.SendGift,
                                                RewardWindow::Size::L));
}

void WindowGallery::ShowFirstClear() {
    StartRoutine(Main().GorgeousRewardWnd()->RewardQuest(
        "First clear", {{{ItemCategory::Gem, 1002}, 10}, {{ItemCategory::Coin, 2001}, 500}}));
}

void WindowGallery::ShowIllustration() {
    Main().PlaySpecialIllustGet({ItemCategory::CharacterIllust, 1});
}

void WindowGallery::ShowItemUnits() {
    // The template must carry a price display and acquisition links at or below the owner of its
    // icons, as both are looked up there and used unchecked.
    const Ref<CmnItemIconsDisp> icons = Main().InfoWnd()->OpenCloneContents("Sell these?", _itemUnits);
    // One map feeds both the icons and the price, so the counts shown and the counts charged for
    // agree. Its keys are unique, so each item gets one icon.
    const std::map<ItemID, int> sold = {{{ItemCategory::GrowthItem, 3001}, 3},
                                        {{ItemCategory::GrowthItem, 3003}, 2},
                                        {{ItemCategory::Equipment, 20001}, 1}};
    std::vector<ItemID> items;
    for (const auto& [item, count] : sold) {
        items.push_back(item);
    }
    // The callback reads the counts by reference, so it may run only while this method does.
    icons->SetItemIcons(
        items, [&](const ItemID& item, const Ref<UIItemIcon>& icon) { icon->SetNumAlwaysDisp(sold.at(item)); });

    const auto price = icons->Owner().GetComponentInChildren<CmnItemPriceDisp>();
    for (const auto& [item, count] : sold) {
        price->AddPrice(item, count);
    }
    // Applied once, after the 3, 2 and 1 pieces have all been added.
    price->Apply();

    const auto links = icons->Owner().GetComponentInChildren<CmnAcquisitionLinks>();
    links->SetTitle("Where to find them");
    for (const char* path : {"Story/10", "Gacha", "Formation"}) {
        // The record keeps its kind as a plain byte, hence the cast from the enumeration.
        links->Add(std::make_shared<ItemLinkMaster>(
            ItemLinkMaster{.Path = path, .Kind = static_cast<uint8_t>(ItemLinkType::Get)}));
    }
}

void WindowGallery::ShowBanner(const std::string& name) {
    // The name is only the end of the file name: "A" loads "Home/Banner/Banner A.png" without the
    // space.
    _banner->Load(Format("Home/Banner/Banner{0}.png", name));
}

void WindowGallery::ShowReview() {
    StartRoutine(Review::OpenConfirm(Main().WndAnchor()));
}

} // namespace Tamsel
