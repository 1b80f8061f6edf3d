/*
 * Fills a quest's card from its data and master rows, and switches a tower floor's decoration,
 * layer and label. SetData is the one way in: it keeps the quest, writes the texts, then readies
 * the goals, the two rewards and the opening item in turn. Dispose lets go of the three item icons
 * that SetData readied, so a card can be filled again afterwards. Parts that a card was not given
 * are passed over.
 */
#include "outgame/events/tower/TermEventQuestDisp.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/party/details/QuestDetailCtrl.h"
#include "ui/text/UITextCtrlObj.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Events {

DESCRIBE(TermEventQuestDisp) {
    OPTIONAL_FIELDS(_mapId, _mapName, _mapSubName, _stageId, _stageName, _questId, _questName, _mission,
                    _completeReword, _clearReword, _completeDisp, _clearRewordGetDisp, _clearDisp, _useItem);
}

DESCRIBE(TowerMapDecoration) {
    OPTIONAL_FIELDS(decorates);
}

DESCRIBE(TowerMapFloor) {
    FIELDS(_anchorSDCharacter);
    OPTIONAL_FIELDS(_group, _floor);
}

void TermEventQuestDisp::SetData(std::shared_ptr<Map::QuestData> quest) {
    _quest = quest;
    if (!quest) {
        return;
    }
    const Row<RefQuestMaster>& row = quest->Master();
    const Row<WorldMapMaster> map = QuestMasterItemEx::GetMap(row);
    const Row<StageMaster> stage = QuestMasterItemEx::GetStage(row);
    // A missing map or stage row writes an empty text instead of being skipped, so a card that is
    // filled again keeps nothing of its last quest.
    ComponentEx::SetText(_mapId, map ? std::to_string(map->GroupId) : "");
    ComponentEx::SetText(_mapName, map ? map->Name : "");
    ComponentEx::SetText(_mapSubName, map ? map->SubName : "");
    ComponentEx::SetText(_stageId, stage ? std::to_string(stage->StageId) : "");
    ComponentEx::SetText(_stageName, stage ? stage->Name : "");
    ComponentEx::SetText(_questId, std::to_string(quest->QuestId()));
    ComponentEx::SetText(_questName, quest->Name());
    if (_mission) {
        const auto* missions = quest->Mission();
        _mission->Owner().SetActive(missions && !missions->empty());
        _mission->SetQuest(quest);
    }
    if (_completeReword) {
        _completeReword->Ready();
        const auto reward = quest->MissionCompleteRewardDto();
        // Without a reward the icon still gets an empty ID and the count 0, which replaces what an
        // earlier quest left there.
        _completeReword->SetItemID(reward ? std::optional(ItemID(reward->ItemCategory, reward->ItemId)) : std::nullopt);
        _completeReword->SetNum(reward ? reward->Count : 0);
    }
    ComponentEx::SetActiveSafe(_completeDisp, quest->IsCompleted());
    if (_clearReword) {
        _clearReword->Ready();
        const Row<ClearRwardMaster> reward = quest->FirstClearRewardMaster();
        _clearReword->SetItemID(reward ? std::optional(ItemID(reward->ItemCategoryId, reward->ItemId)) : std::nullopt);
        _clearReword->SetNum(reward ? reward->Count : 0);
    }
    ComponentEx::SetActiveSafe(_clearRewordGetDisp, quest->IsClear());
    // The two marks exclude each other: a quest cleared with goals left shows _clearDisp, one that
    // is completed shows _completeDisp alone.
    ComponentEx::SetActiveSafe(_clearDisp, quest->IsClear() && !quest->IsCompleted());
    if (_useItem) {
        const bool locked = row && row->IsOpenItem;
        _useItem->SetActive(locked);
        // The row is read only when locked holds, which already implies that it exists.
        const Row<OpenItemMaster> open = locked ? FirstRow(MasterManager::Current().QuestMasterItems->OpenItems,
                                                           &OpenItemMaster::OpenItemId, row->OpenItemId)
                                                : nullptr;
        if (open) {
            _useItem->Ready(ItemID(open->ItemCategoryId, open->ItemId), open->ItemNum);
        } else {
            _useItem->ClearIcon();
        }
    }
}

// Runs when the tower gives a floor up and again when the component is destroyed, so one card may
// pass here more than once.
void TermEventQuestDisp::Dispose() {
    if (_completeReword) {
        _completeReword->Dispose();
    }
    if (_clearReword) {
        _clearReword->Dispose();
    }
    if (_useItem) {
        _useItem->Dispose();
    }
}

void TowerMapDecoration::SetDecoration(const std::string& key) {
    for (const Decorate& decorate : decorates) {
        // Everything is hidden before anything is shown, so an object listed under two keys ends
        // up visible when either is chosen.
        for (const Ref<Node>& object : decorate._object) {
            ComponentEx::SetActiveSafe(object, false);
        }
    }
    // Searched from the back, so the last entry of a repeated key wins: of "a", "b", "a" the third
    // is shown. An unknown key leaves all of them hidden.
    const auto shown = std::ranges::find(decorates.rbegin(), decorates.rend(), key, &Decorate::_key);
    if (shown != decorates.rend()) {
        for (const Ref<Node>& object : shown->_object) {
            ComponentEx::SetActiveSafe(object, true);
        }
    }
}

void TowerMapFloor::SetSortingOrder(int order) {
    if (const Ref<Canvas> canvas = _group ? _group->GetComponent<Canvas>() : nullptr) {
        canvas->SetSortingOrder(order);
    }
}

void TowerMapFloor::SetFloorLabel(const std::string& text) {
    ComponentEx::SetText(_floor, text);
}

} // namespace Tamsel::Events
