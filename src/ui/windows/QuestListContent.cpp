#include "ui/windows/QuestListContent.h"

#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(QuestListContent) {}

Routine QuestListContent::ProcQuests(int groupId, int stageId, Action<std::shared_ptr<QuestDto>> result) {
    Dispose();
    const Cell<std::optional<Answer<QuestResponse>>> answer;
    GameMainManager::Instance()->NetworkManager()->GetQuests(
        {groupId, stageId}, [answer](Answer<QuestResponse> quests) { answer.Set(std::move(quests)); });
    co_await Until([&] { return answer->has_value(); });
    if (!**answer) {
        co_return;
    }
    // TODO(outgame/map): list the quests in `_iconList`, an EventQuestUI whose first selection sets _selected.
    co_await Until([this] { return _selected != nullptr; });
    result(_selected);
}

void QuestListContent::Dispose() {
    _selected = nullptr;
    // TODO(outgame/map): dispose `_iconList`; give the information window a template of this list.
}

} // namespace Tamsel
