/*
 * Runs the machina window: a scrolling list of the owned machinas, the detail of one, and the
 * routine that changes the selected party's machina. GroupMachinaContents shows either the list or
 * the detail, and both report back to it through the callbacks it binds. A long tap on a card
 * leads to the detail; the equip button hands the focused record to Open, which stays suspended
 * until _close is set. Each return to the list builds it anew from the user data.
 */
#include "outgame/party/machina/GroupMachinaWindows.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/details/GroupMachinaBonusNode.h"
#include "ui/details/UIMainSkillDetail.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Party {

DESCRIBE(GroupMachinaBonusList) {
    OPTIONAL_FIELDS(_activeColor, _disableColor, _focusColor, _list);
}

DESCRIBE(GroupMachinaList) {
    FIELDS(_equipBtn);
    OPTIONAL_FIELDS(_list);
}

DESCRIBE(GroupMachinaDetail) {
    FIELDS(_node, _skill, _bonus, _back);
}

DESCRIBE(GroupMachinaContents) {
    FIELDS(_list, _detail);
}

// Bonuses

void GroupMachinaBonusList::Init(int machinaId, int level, bool focus) {
    // The rows go before the master table is checked, so without that table the list ends up empty
    // instead of keeping the bonuses of the machina shown before.
    Dispose();
    const auto& group = MasterManager::Current().GroupMachinaItems;
    if (!group) {
        return;
    }
    int number = 0;
    for (const std::string& caption : group->GetAllBonusCaption(machinaId)) {
        ++number;
        // The position of a caption is the level it belongs to, counted from 1. At level 3 with
        // focus, rows 1 and 2 get the active color, row 3 the focus color and row 4 onwards the
        // disabled one; without focus row 3 is active too.
        const Color color = number > level ? _disableColor : number == level && focus ? _focusColor : _activeColor;
        Add(number, caption, color);
    }
}

void GroupMachinaBonusList::Add(int level, std::string_view text, Color color) {
    if (const Ref<UISImpleScrollViewNode> row = _list.Add(level)) {
        if (const Ref<GroupMachinaBonusNode> node = row->Owner().GetComponent<GroupMachinaBonusNode>()) {
            node->Init(level, text, color);
        }
    }
}

// The list

void GroupMachinaList::WhenCreated() {
    _equipBtn.SetListener(Bind(this, [this] {
        // OnSelected is looked up at the press, not at the binding, so the window can set it on
        // opening and take it away again afterwards.
        if (OnSelected) {
            OnSelected(selectedPlate);
        }
    }));
}

void GroupMachinaList::Init(EfficacyTags tags) {
    // Init runs again on each return from the detail, so the old cards and the selection are
    // dropped first; otherwise plates would keep records whose cards are gone.
    Dispose();
    _list.OnClick = Bind(this, &GroupMachinaList::OnSelectedCallBack);
    _list.OnLongTap = Bind(this, &GroupMachinaList::OnShowDetailCallBack);
    _tags = std::move(tags);
    if (const std::shared_ptr<UserData> user = UserData::Current()) {
        for (const MachinaRecord& machina : user->HasMachinas().GetDatas()) {
            Add(machina);
        }
    }
    // A fresh list has no focused card, so there is nothing to equip until a tap enables the
    // button.
    _equipBtn.SetEnable(false);
}

void GroupMachinaList::Add(MachinaRecord machina) {
    const Ref<UISImpleScrollViewNode> card = _list.Add(machina);
    if (!card) {
        return;
    }
    if (const Ref<GroupMachinaUINode> node = card->Owner().GetComponent<GroupMachinaUINode>()) {
        node->Init(machina, _tags);
        // A tap reports only the record, so each record is kept with its card to find the card
        // again. The record is moved here, after its last other use.
        plates.emplace_back(std::move(machina), node);
    }
}

void GroupMachinaList::Dispose() {
    _list.Dispose();
    plates.clear();
    selectedPlate = nullptr;
}

void GroupMachinaList::OnSelectedCallBack(MachinaRecord machina) {
    const auto cardOf = [this](const MachinaRecord& record) -> Ref<GroupMachinaUINode> {
        for (const auto& [held, node] : plates) {
            // This compares pointers, so it finds the very record that was added, not another one
            // with equal contents.
            if (held == record) {
                return node;
            }
        }
        return nullptr;
    };
    // The old focus is taken off before the tapped card is looked at, so two cards are never
    // focused together. A tap on the focused card therefore only clears the selection.
    if (const Ref<GroupMachinaUINode> focused = selectedPlate ? cardOf(selectedPlate) : nullptr) {
        focused->SetFocusd(false);
    }
    const Ref<GroupMachinaUINode> tapped = cardOf(machina);
    if (machina != selectedPlate && tapped) {
        tapped->SetFocusd(true);
        _equipBtn.SetEnable(true);
        selectedPlate = std::move(machina);
    } else {
        selectedPlate = nullptr;
    }
}

void GroupMachinaList::OnShowDetailCallBack(MachinaRecord machina) {
    if (OnDetail) {
        OnDetail(std::move(machina));
    }
}

// The detail

void GroupMachinaDetail::WhenCreated() {
    _back.SetListener(Bind(this, &GroupMachinaDetail::OnBackClickCallBack));
}

void GroupMachinaDetail::Init(const MachinaRecord& machina, bool backButton) {
    const auto& group = MasterManager::Current().GroupMachinaItems;
    // A null record is allowed and reads as id 0 at level 1. Without the master table the level is
    // 1 as well, and the skill id passed on is 0.
    const int machinaId = machina ? machina->MachinaID : 0;
    const int level = machina && group ? group->GetLevel(machinaId, machina->Exp) : 1;
    _node->Init(machina, nullptr);
    _bonus->Init(machinaId, level, false);
    _skill->Set(group ? group->GetSkillId(machinaId, level) : 0);
    _back.SetActive(backButton);
}

void GroupMachinaDetail::OnBackClickCallBack() {
    if (OnBackSelected) {
        OnBackSelected();
    }
}

// The window's contents

void GroupMachinaContents::WhenCreated() {
    _list->OnDetail = Bind(this, &GroupMachinaContents::OnSelectedCallBack);
    _detail->OnBackSelected = Bind(this, &GroupMachinaContents::OnBackButtonCallBack);
}

// The arguments are taken by value because the routine outlives the call: they must still be there
// after each wait.
Routine GroupMachinaContents::Open(MachinaRecord machina, EfficacyTags tags, Action<bool> onEnd) {
    _detailOnly = machina != nullptr;
    _tags = std::move(tags);
    if (machina) {
        Init(machina, true);
    } else {
        Init();
    }
    // The callback holds a copy of this cell and fills it, and the routine reads the result after
    // the wait. It stays empty when the player leaves by the back button.
    const Cell<MachinaRecord> chosen;
    // _close keeps its value from the last opening, so it must be cleared before the wait, which
    // would otherwise end at once.
    _close = false;
    _list->OnSelected = Bind(this, [this, chosen](MachinaRecord record) {
        chosen.Set(std::move(record));
        _close = true;
    });
    co_await Until([this] { return _close; });
    // Unbound before the change is awaited, so a further press of the equip button cannot replace
    // the chosen record meanwhile.
    _list->OnSelected = nullptr;
    if (*chosen) {
        if (const std::shared_ptr<UserData> user = UserData::Current()) {
            co_await user->ChangePartyMachina(user->SelectedParty(), (*chosen)->MachinaID);
        }
    }
    if (onEnd) {
        onEnd(*chosen != nullptr);
    }
}

void GroupMachinaContents::Init(const MachinaRecord& machina, bool backButton) {
    _detail->Init(machina, backButton);
    _detail->Owner().SetActive(true);
    _list->Owner().SetActive(false);
    ItemIconDistributor::Apply();
}

void GroupMachinaContents::Init() {
    _list->Init(_tags);
    _list->Owner().SetActive(true);
    _detail->Owner().SetActive(false);
    ItemIconDistributor::Apply();
}

void GroupMachinaContents::OnSelectedCallBack(MachinaRecord machina) {
    Init(machina, true);
}

void GroupMachinaContents::OnBackButtonCallBack() {
    // Opened on one machina, the window has no list to return to, so back ends the wait in Open
    // with nothing chosen and onEnd hears false. Otherwise the list comes back and Open goes on
    // waiting.
    if (_detailOnly) {
        _close = true;
    } else {
        Init();
    }
}

} // namespace Tamsel::Party
