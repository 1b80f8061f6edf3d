/*
 * Finds an event's bonus rates in the quest tables and shows them on pooled labels. SetEvent keeps
 * the id only if at least one bonus row has it, and stores 0 otherwise. Both lending methods give
 * null at 0, so SetEvent has to come before them.
 */
#include "ui/factories/IncreaseDispFactory.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/RowSearch.h"
#include "ui/text/UITextCtrlObj.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {
namespace {

/// The event's first bonus, for one character or for any.
Row<WorldItemIncreaseRateMaster> FindBonus(int eventId, std::optional<int> charaId = {}) {
    const auto quests = MasterManager::Current().QuestMasterItems;
    // Without the quest tables no bonus is found. A SetEvent made that early selects no event, and
    // has to be repeated once they are there.
    if (!quests) {
        return nullptr;
    }
    return FirstRow(quests->EventIncreaseMaster, [&](const WorldItemIncreaseRateMaster& row) {
        return row.GroupId == eventId && (!charaId || row.CharacterId == *charaId);
    });
}

} // namespace

DESCRIBE(IncreaseDispFactory) {
    FIELDS(_template, _pooler);
}

void IncreaseDispFactory::SetEvent(int eventId) {
    _eventId = FindBonus(eventId) ? eventId : 0;
}

Ref<UITextCtrlObj> IncreaseDispFactory::UseIncrease(const Ref<Node>& rect, int charaId) {
    const auto bonus = _eventId > 0 ? FindBonus(_eventId, charaId) : nullptr;
    return bonus ? Use(rect, bonus->Rate) : nullptr;
}

Ref<UITextCtrlObj> IncreaseDispFactory::Use(const Ref<Node>& rect, int inc) {
    if (_eventId <= 0) {
        return nullptr;
    }
    const Ref<UITextCtrlObj> label = _pooler->Spawn(_template, rect);
    label->Owner().SetActive(true);
    label->Owner().SetAnchoredPosition({0, 0});
    label->SetText(std::to_string(inc));
    return label;
}

void IncreaseDispFactory::Unuse(const Ref<UITextCtrlObj>& label) {
    _pooler->Despawn(label);
}

} // namespace Tamsel
