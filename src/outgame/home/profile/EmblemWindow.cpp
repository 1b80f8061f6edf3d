/*
 * Lets the player look through owned emblems by rarity and choose the one on the profile. Init
 * picks the first tab, and each tab change rebuilds the rows from the user data and starts an
 * update of that rarity's emblem data. A row's button leads to SetEmblem, which sends the choice
 * to the server, and the answer replaces the held profile and moves the current mark. That held
 * profile ties the steps together: rows are marked from it, requests take the name and comment
 * from it, and closing hands it to the listener.
 */
#include "outgame/home/profile/EmblemWindow.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {

DESCRIBE(EmblemBoxCtrl) {
    FIELDS(_emblemAnchor, _emblemName, _setButton);
    OPTIONAL_FIELDS(_emblemCaption, _nowSettingObj, _newIcon);
}

// Makes a new icon under the anchor at each call, so it is meant to run once for a box. An emblem
// with no master row gets no icon or name, but still its caption and a working button.
void EmblemBoxCtrl::SetEmblemBox(int emblemId) {
    _emblemId = emblemId;
    const ItemID emblem(ItemCategory::Emblem, emblemId);
    if (const auto row = (*MasterManager::Current().ItemsItem)[emblem]) {
        const Ref<UIItemIcon> icon = HomeCommon::MakeCommonUIItemIcon(_emblemAnchor);
        icon->SetItemID(emblem);
        icon->SetNum(1);
        icon->SetHaveTextViewable(false);
        icon->SetLevel(0);
        icon->SetEdge(false);
        _emblemName->SetText(row->Name);
        ItemIconDistributor::Apply();
    }
    ComponentEx::SetText(_emblemCaption, ItemIDEx::GetCaption(emblem));
    _setButton.SetListener(Bind(this, [this] { _setEmblemSubject(_emblemId); }));
}

void EmblemBoxCtrl::ChangeSet(int emblemId) {
    // With emblem 12 in the box, ChangeSet(12) shows the mark and ChangeSet(7) hides it.
    ComponentEx::SetActiveSafe(_nowSettingObj, emblemId == _emblemId);
}

void EmblemBoxCtrl::SetNewIcon(bool shown) {
    ComponentEx::SetActive(_newIcon, shown);
}

DESCRIBE(EmblemWindow) {
    FIELDS(_emblemCtrlPrefab, _emblenAnchor, _tabCtrl, _closeButton, _dontHaveEmblemText);
    OPTIONAL_FIELDS(_newIcon);
}

// The rarity is known only from the master row, so an owned emblem without a row appears under no
// tab and lights no badge.
std::vector<ItemID> EmblemWindow::OwnedOf(EmblemRarity rarity) {
    const auto& emblems = MasterManager::Current().ItemsItem->Emblems;
    std::vector<ItemID> owned;
    for (const std::shared_ptr<ItemID>& emblem : UserData::Current()->HasEmblem().GetDatas()) {
        if (const auto row = RowAt(emblems, emblem->ID()); row && row->Rarity == rarity) {
            owned.push_back(*emblem);
        }
    }
    return owned;
}

void EmblemWindow::Init(const UserProfileResponse& response) {
    // A copy is held because later server answers replace it, and the caller's object may not live
    // as long as the window.
    _response = std::make_shared<UserProfileResponse>(response);
    _tabCtrl.Init();
    EmblemRarity first = EmblemRarity::Gold;
    if (!UserData::Current()->HasEmblem().GetDatas().empty()) {
        first = EmblemRarity::Event;
        // The first rarity with an owned emblem wins, in this order. A player with silver and
        // bronze ones starts on Silver; one with none of the three starts on Event, and one with
        // no emblems at all on Gold.
        for (const EmblemRarity rarity : {EmblemRarity::Gold, EmblemRarity::Silver, EmblemRarity::Bronze}) {
            if (!OwnedOf(rarity).empty()) {
                first = rarity;
                break;
            }
        }
    }
    ChangeTab(first);
    UpdateNewIcon();
    // Attached after the first ChangeTab, which has already filled the list by its own call.
    _tabCtrl.OnChangeTab = Bind(this, [this](int tab) { SetEmblemBox(static_cast<EmblemRarity>(tab)); });
    _closeButton.SetListener(Bind(this, [this] {
        // The listener gets the latest profile, with any emblem change in it, before the common
        // window closes.
        _closeSubject(_response);
        GameMainManager::Instance()->InfoWnd()->Close();
    }));
}

void EmblemWindow::ChangeTab(EmblemRarity rarity) {
    _tabCtrl.Set(static_cast<int>(rarity));
    SetEmblemBox(rarity);
}

void EmblemWindow::SetEmblemBox(EmblemRarity rarity) {
    for (const Ref<EmblemBoxCtrl>& row : std::exchange(_emblemBoxCtrls, {})) {
        ComponentEx::DestroyNode(row);
    }
    const std::vector<ItemID> owned = OwnedOf(rarity);
    if (!owned.empty()) {
        CreateEmblem(owned);
    }
    _dontHaveEmblemText->SetActive(owned.empty());
    // The rows have already taken their new marks from Read, so they keep them while this tab is
    // shown. The callback works out only the tab badges again.
    StartRoutine(
        UserData::Current()->UpdateEmblemData(ItemCategory::Emblem, rarity, Bind(this, &EmblemWindow::UpdateNewIcon)));
}

void EmblemWindow::CreateEmblem(const std::vector<ItemID>& emblems) {
    for (const ItemID& emblem : emblems) {
        const Ref<EmblemBoxCtrl> row = Instantiate(_emblemCtrlPrefab, _emblenAnchor);
        row->SetEmblemBox(emblem.ID());
        row->ChangeSet(_response->PlayerEmblemId);
        row->SetNewIcon(!emblem.Read());
        row->OnSetEmblem().Add(this, &EmblemWindow::SetEmblem);
        _emblemBoxCtrls.push_back(row);
    }
}

void EmblemWindow::SetEmblem(int emblemId) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The name and comment are sent back as they were, because the request carries them along with
    // the emblem.
    main->NetworkManager()->UpdateUserProfile({_response->PlayerName, _response->ProfileComment, emblemId},
                                              Bind(this, [this](std::shared_ptr<UserProfileResponse> answer) {
                                                  GameMainManager::Instance()->SetNowLoading(false);
                                                  // Without an answer the held profile and the marks
                                                  // stay as they were, so the former emblem is still
                                                  // shown as current.
                                                  if (!answer) {
                                                      return;
                                                  }
                                                  _response = std::move(answer);
                                                  // Each row is told, so the former emblem loses its
                                                  // mark as the new one gains it. The id comes from
                                                  // the server's answer, not from the tap.
                                                  for (const Ref<EmblemBoxCtrl>& row : _emblemBoxCtrls) {
                                                      row->ChangeSet(_response->PlayerEmblemId);
                                                  }
                                                  _emblemChangeSubject(_response->PlayerEmblemId);
                                              }));
}

void EmblemWindow::UpdateNewIcon() {
    // All badges are hidden first, so that one beyond the last rarity does not stay lit.
    for (const Ref<Image>& badge : _newIcon) {
        ComponentEx::SetActive(badge, false);
    }
    // A badge's index is its rarity's number. The loop stops at the shorter of the two, so with
    // two badges only rarities 0 and 1 are looked at.
    for (int rarity = 0; rarity < RarityCount && rarity < std::ssize(_newIcon); ++rarity) {
        const std::vector<ItemID> owned = OwnedOf(static_cast<EmblemRarity>(rarity));
        ComponentEx::SetActive(_newIcon[rarity],
                               std::ranges::any_of(owned, [](const ItemID& emblem) { return !emblem.Read(); }));
    }
}

} // namespace Tamsel::Home
