/*
 * Builds the window that fits a quest and fills it with the quest's state, name, reward, lock and
 * side goals. SetQuest drives all of this: it drops the references to the former window, chooses a
 * prefab by quest type and map type, and passes the record on. At most one of the three window
 * references is set afterwards, and the side goal methods act only when it is the battle window.
 */
#include "outgame/map/classic/QuestSelectNode.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {

DESCRIBE(QuestSelectNode) {
    FIELDS(_tapArea);
    OPTIONAL_FIELDS(_storyPrefab, _questPrefab, _difficultyPrefab, _panelParent, _blind, _closeMsg);
}

// Gives null and leaves object alone when the prefab is not wired, and SetQuest then skips the
// filling. Without a panel parent the window goes directly under this node.
template <class Window> Ref<Window> QuestSelectNode::MakeWindow(const Ref<Window>& prefab, Ref<Node>& object) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<Window> window = Instantiate(prefab, _panelParent ? _panelParent : Ref<Node>(&Owner()));
    object = Ref<Node>(&window->Owner());
    object->SetAsFirstSibling();
    object->SetActive(true);
    return window;
}

void QuestSelectNode::SetQuest(std::shared_ptr<QuestData> quest) {
    _questData = quest;
    Owner().SetActive(quest != nullptr);
    // Without a quest the panel is only hidden; its last window stays until the next quest
    // replaces it.
    if (!quest) {
        return;
    }
    if (_panelParent) {
        for (const Ref<Node>& child : _panelParent->Children()) {
            ComponentEx::Discard(child);
        }
    }
    // Cleared before the choice below, so that the two kinds not chosen read as null and no call
    // reaches a former window.
    _storyObject = _questObject = _difficultyObject = nullptr;
    _story = nullptr;
    _quest = nullptr;
    _difficulty = nullptr;

    const QuestDto& record = quest->Dto();
    const Row<WorldMapMaster> map =
        FirstRow(MasterManager::Current().QuestMasterItems->Maps, &WorldMapMaster::GroupId, record.GroupId);
    // The story test comes first, so a story on a map for several players still gets the story
    // window. A quest whose map row is not found falls through to the battle window.
    if (record.QuestType == QuestType::Story) {
        if ((_story = MakeWindow(_storyPrefab, _storyObject))) {
            _story->InitState(record.Status);
            _story->SetMissionName(record.Name);
            _story->SetRewardItem(quest->FirstClearRewardMaster());
        }
    } else if (map && map->MapType == MapType::Multi) {
        if ((_difficulty = MakeWindow(_difficultyPrefab, _difficultyObject))) {
            _difficulty->InitState(record.Status);
            _difficulty->SetDifficulty(record.Name);
        }
    } else if ((_quest = MakeWindow(_questPrefab, _questObject))) {
        _quest->InitState(record.Status);
        _quest->SetMissionName(record.Name);
        _quest->SetRewardItem(quest->FirstClearRewardMaster());
        // ShowConditions uses _quest unchecked, so it may run only once that window has been made.
        ShowConditions(*quest);
    }
    ItemIconDistributor::Apply();
    if (record.QuestType != QuestType::Story && record.QuestMissionDto) {
        const auto& results = record.QuestMissionDto->QuestMissionResults;
        // The position in the list is the line number. For a quest of a map for several players
        // _quest is null, so these calls change nothing.
        for (int i = 0; i < static_cast<int>(results.size()); ++i) {
            SetMissionClear(i, results[i].Status != MissionStatus::None);
            SetMissionString(i, results[i].Message);
        }
    }
}

void QuestSelectNode::ShowConditions(const QuestData& quest) {
    const QuestDto& record = quest.Dto();
    if (!record.IsLock) {
        _quest->SetConditions(false, false);
        ComponentEx::SetActiveSafe(_blind, false);
        return;
    }
    // Two steps lead to the opening item: the quest's master row names an OpenItemId, and that
    // finds the item's row. If either is absent, the message from the record is shown instead.
    const Row<RefQuestMaster>& row = quest.Master();
    const Row<OpenItemMaster> open = row ? FirstRow(MasterManager::Current().QuestMasterItems->OpenItems,
                                                    &OpenItemMaster::OpenItemId, row->OpenItemId)
                                         : nullptr;
    if (!open) {
        _quest->SetLockConditions(record.Message);
        return;
    }
    _quest->SetOpenConditions(open);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto user = main ? main->UserData() : nullptr;
    // Missing user data counts as owning none. If 3 are needed, owning 2 keeps the blind up and
    // owning 3 lifts it.
    const int owned = user ? user->GetHaveItemFacade(ItemID(open->ItemCategoryId, open->ItemId)) : 0;
    ComponentEx::SetActiveSafe(_blind, owned < open->ItemNum);
}

void QuestSelectNode::SetScale(float scale) {
    Owner().SetLocalScale(Vec3(scale, scale, 1));
}

void QuestSelectNode::SetPosition(Vec2 position) {
    Owner().SetAnchoredPosition(position);
}

void QuestSelectNode::SetCloseMsg(const std::string& text) {
    ComponentEx::SetText(_closeMsg, text);
}

// The reference points into this node and must not outlive it.
EventTriggerCtrl& QuestSelectNode::TapCtrl() {
    if (!_tapCtrl) {
        _tapCtrl.emplace();
        _tapCtrl->init(_tapArea);
    }
    return *_tapCtrl;
}

void QuestSelectNode::SetMissionClear(int line, bool clear) {
    // Negative lines are stopped here, because the window checks only the upper end.
    if (line >= 0 && _quest) {
        _quest->SetMissionClearFlg(line, clear);
    }
}

void QuestSelectNode::SetMissionString(int line, const std::string& text) {
    if (line >= 0 && _quest) {
        _quest->SetMissionString(line, text);
    }
}

void QuestSelectNode::ChangeQuestDetail(DispQuestDetail detail) {
    if (_quest) {
        _quest->ChangeDetail(detail);
    }
}

} // namespace Tamsel::Map
