/*
 * Shows one party page: it fills the slot holders with the party's members or with fixed
 * characters, then updates the totals, name, machina card and page marks. Init supplies the icon
 * factory and the character list, SetUp makes the holders, and SetPage fills them, so they must be
 * called in that order. Touches of the holders and of the page's own area leave through one
 * callback. A page can fade in slot by slot, and FadeThread is set for as long as that runs.
 */
#include "outgame/party/slots/PartySlotUI.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/text/LangTextManager.h"
#include "outgame/characters/status/StatusParamList.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/machina/GroupMachinaUINode.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/slots/PartyUIPager.h"
#include "ui/icons/characters/UICharaIconManager.h"
#include "ui/status/UIPartyTotalCombat.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

namespace {

std::shared_ptr<UserData> User() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Without a game manager there is no user data: PageLength then counts no pages and SetPage
    // fills only the slots that have a fixed pack.
    return main ? main->UserData() : nullptr;
}

std::shared_ptr<const Battle::Combat::BattleEfficacyTagSettings> CommonTags() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    return common ? common->EfficacyTagSetting() : nullptr;
}

} // namespace

DESCRIBE(PCListUIPartBase) {}

DESCRIBE(PartySlotUI) {
    FIELDS(_iconPrefab, _slotAnchors, _tapArea);
    OPTIONAL_FIELDS(_inSpan, _pager, PartyInfo, _partyName, _equipMachina, _supportMark);
}

void PartySlotUI::WhenCreated() {
    TrCtrl.init(Ref<Component>(_tapArea.Get()));
    const auto report = [this](PointerEventType type, DraggableItemEvent event) {
        TrCtrl.Add(type, Bind(this, [this, event] { OntapEvent(event, nullptr, -1); }));
    };
    report(PointerEventType::PointerDown, DraggableItemEvent::Down);
    report(PointerEventType::PointerUp, DraggableItemEvent::Up);
    report(PointerEventType::PointerEnter, DraggableItemEvent::Enter);
    report(PointerEventType::PointerExit, DraggableItemEvent::Exit);
    TrCtrl.SetEnable(true);
}

void PartySlotUI::OntapEvent(DraggableItemEvent event, CharacterPack pack, int slot) const {
    // Touches of the holders and of the area both pass through here, so Lock silences them
    // together.
    if (!Lock && OnEventCallBack) {
        OnEventCallBack(event, std::move(pack), slot);
    }
}

int PartySlotUI::PageLength() const {
    const std::shared_ptr<UserData> user = User();
    return user ? user->PartyList().Count() : 0;
}

void PartySlotUI::Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list) {
    IconFactory = std::move(iconFactory);
    // The list lives in the common layer, which a move may unload before this page.
    _pcList = list;
    _pcListHolder = Ref<Component>(Home::HomeCommon::Instance().Get());
}

StatusParamList<StatusUICharaParamPack>* PartySlotUI::PCListCtrl() const {
    // The raw pointer is handed out only after the common layer has been found alive, so ask for
    // it at each use and do not keep it.
    return _pcListHolder ? _pcList : nullptr;
}

void PartySlotUI::Clear() {
    for (const Ref<FormationUIIconCtrl>& holder : Icons) {
        if (holder && IconFactory) {
            IconFactory->DeleteIcon(Ref<UICharaIconCtrl>(holder.Get()));
        }
    }
    // The holders are forgotten before StopFade runs, so it only stops the routine and does not
    // touch holders already given back to the factory.
    Icons.clear();
    StopFade();
    if (PartyInfo) {
        PartyInfo->EndDiff();
    }
}

void PartySlotUI::SetUp() {
    SetUpIcons();
}

void PartySlotUI::SetUpIcons() {
    // Holders from an earlier set-up are kept, but emptied and hidden until SetPage fills them.
    for (const Ref<FormationUIIconCtrl>& holder : Icons) {
        holder->SetCharacter(nullptr);
        holder->Owner().SetActive(false);
        holder->SetVisible(false);
    }
    // Only missing holders are made: with four anchors and one holder, slots 1 to 3 are added. A
    // holder's index in Icons is its slot, which the touch callback below and SetPage both rely
    // on.
    while (std::ssize(Icons) < DispLimit()) {
        const int slot = static_cast<int>(Icons.size());
        const Ref<FormationUIIconCtrl> holder =
            IconFactory->MakeCharaIcon(_slotAnchors[slot], Ref<UICharaIconCtrl>(_iconPrefab.Get()))
                .As<FormationUIIconCtrl>();
        if (!holder) {
            throw std::runtime_error("a party slot needs its holder");
        }
        holder->Owner().SetActive(false);
        holder->SetVisible(false);
        holder->OnEventCallBack.Add(this, [this, slot](Ref<FormationUIIconCtrl> touched, DraggableItemEvent event) {
            OntapEvent(event, touched ? touched->Character() : nullptr, slot);
        });
        // Reused holders are not announced again, so OnMakeCtrlEvent has to be set before the
        // first SetUp.
        if (OnMakeCtrlEvent) {
            OnMakeCtrlEvent(holder);
        }
        Icons.push_back(holder);
    }
}

void PartySlotUI::SetPage(int page, bool fade) {
    const std::shared_ptr<UserData> user = User();
    const std::shared_ptr<UserParty> party = user ? user->PartyList()[page] : nullptr;
    auto members = std::make_shared<UIPartyTotalCombat::Members>();
    // Bounded by both counts, as FixFrames has SlotCount entries while Icons has one holder per
    // anchor.
    for (int slot = 0; slot < std::min<int>(SlotCount, std::ssize(Icons)); ++slot) {
        // A fixed pack wins over the party's member. Without one the member's id is looked up in
        // the list, and an id of 0 or less leaves the slot empty.
        CharacterPack pack = FixFrames[slot];
        if (StatusParamList<StatusUICharaParamPack>* list = PCListCtrl(); !pack && party && list) {
            const int charaId = (*party)[slot];
            pack = charaId > 0 ? list->FindFromID(charaId) : nullptr;
        }
        const Ref<FormationUIIconCtrl>& holder = Icons[slot];
        holder->Owner().SetActive(true);
        holder->SetCharacter(pack);
        // Sets the icon to the start of its fade now, because its turn in ProcFadeIn may come a
        // good deal later. Slots with a fixed pack are left out of this.
        if (fade && !FixFrames[slot] && holder->Ctrl()) {
            holder->Ctrl()->SetFirstFrame(FormationUIIconCtrl::FadeInState);
        }
        // Empty slots are added as null, so the position in members is still the slot.
        members->push_back(pack);
    }
    if (PartyInfo) {
        PartyInfo->Init(members);
    }
    if (_supportMark) {
        _supportMark->SetActive(FixFrames[TamselDefine::SupportOrderId] != nullptr);
    }
    SetPartyName(page);
    if (_equipMachina) {
        const std::shared_ptr<UserGroupMachina> machina =
            party && user ? user->HasMachinas()[party->MachinaId] : nullptr;
        _equipMachina->Init(machina, CommonTags());
        ItemIconDistributor::Apply();
    }
    if (_pager) {
        _pager->SetPage(page);
    }
    if (fade) {
        // A fade still running from the last page must end before the next starts, or two routines
        // would work on the same holders. StopFade also makes the holders visible, so those
        // waiting their turn depend on the first frame set above.
        StopFade();
        FadeThread = StartRoutine(ProcFadeIn());
    }
    // Called last, when the slots, totals and machina card already show the new page; a fade may
    // still be running then.
    if (OnPageChangeCallBack) {
        OnPageChangeCallBack();
    }
}

Routine PartySlotUI::ProcFadeIn() {
    const auto counter = std::make_shared<int>(0);
    for (int slot = 0; slot < DispLimit() && slot < std::ssize(Icons); ++slot) {
        Icons[slot]->FadeIn(counter);
        // Staggers the slots: with a span of 0.1 the four fades start at about 0, 0.1, 0.2 and 0.3
        // seconds. The wait after the loop then lasts until the fades still playing have ended.
        co_await Seconds(_inSpan);
    }
    co_await Until([counter] { return *counter < 1; });
    // The handle is emptied first because StopFade stops whatever it holds, which would be this
    // very routine.
    FadeThread = nullptr;
    StopFade();
}

void PartySlotUI::StopFade() {
    FadeThread.Stop();
    // Holders whose turn had not come are shown as well, so a fade cut short leaves no slot
    // hidden. Their end callbacks are dropped, as the routine that counted them is gone.
    for (const Ref<FormationUIIconCtrl>& holder : Icons) {
        if (holder) {
            holder->ForgetFadeIn();
            holder->SetVisible(true);
        }
    }
}

void PartySlotUI::SetFixFlame(int slot, CharacterPack pack) {
    if (slot >= 0 && slot < SlotCount) {
        // Only stores the pack; the slot itself changes at the next SetPage. The same holds for
        // RemoveFixFlame.
        FixFrames[slot] = std::move(pack);
    }
}

void PartySlotUI::RemoveFixFlame() {
    FixFrames.fill(nullptr);
}

void PartySlotUI::SetPartyName(int partyIndex) {
    if (_partyName && LangTextManager::Instance()) {
        ComponentEx::SetText(_partyName, partyIndex + 1);
    }
}

Ref<UICharaIconCtrl> PartySlotUI::Find(int charaId) const {
    for (const Ref<FormationUIIconCtrl>& holder : Icons) {
        // Goes by what the slots show, so a fixed character is found too, and the lowest slot wins
        // if an id appears twice.
        if (holder && holder->IsExistIcon() && holder->CharaID() == charaId) {
            return Ref<UICharaIconCtrl>(holder.Get());
        }
    }
    return nullptr;
}

Ref<FormationUIIconCtrl> PartySlotUI::FindFromIndex(int slot) const {
    return slot >= 0 && slot < std::ssize(Icons) ? Icons[slot] : nullptr;
}

void PartySlotUI::UpdateIcon(int64_t haveId) {
    for (const Ref<FormationUIIconCtrl>& holder : Icons) {
        if (holder && holder->Character() && holder->Character()->HaveID() == haveId) {
            holder->Reupdate();
            return;
        }
    }
}

// Redraws the card alone and leaves the party's record as it is, so the next SetPage shows again
// whatever the user data holds.
void PartySlotUI::UpdateMachina(std::shared_ptr<const UserGroupMachina> machina) {
    if (_equipMachina) {
        _equipMachina->Init(std::move(machina), CommonTags());
        ItemIconDistributor::Apply();
    }
}

} // namespace Tamsel::Party
