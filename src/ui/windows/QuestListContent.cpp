/*
 * Requests a stage's quests, fills the list with them and hands the player's pick to the caller.
 * The routine waits twice, first for the answer and then for _selected, which the list's listener
 * sets.
 */
#include "ui/windows/QuestListContent.h"

#include "api/client/ApiServices.h"
#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "engine/reflect/Describe.h"
#include "ui/windows/IQuestChoices.h"

namespace Tamsel {

DESCRIBE(QuestListContent) {
    FIELDS(_iconList);
}

Routine QuestListContent::ProcQuests(int groupId, int stageId, Action<std::shared_ptr<QuestDto>> result) {
    // Clears the last pick, which would otherwise end the second wait at once with an old quest.
    Dispose();
    // The callback captures the cell by value, so it needs neither this component nor the
    // routine's locals.
    const Cell<std::optional<Answer<QuestResponse>>> answer;
    ApiServices::NetworkManager()->GetQuests({groupId, stageId},
                                             [answer](Answer<QuestResponse> quests) { answer.Set(std::move(quests)); });
    co_await Until([&] { return answer->has_value(); });
    if (!**answer) {
        co_return;
    }
    const auto& quests = (**answer)->Quests;
    for (const QuestDto& quest : quests) {
        _iconList->Add(quest);
    }
    _iconList->SetExistQuest(!quests.empty());
    // The first pick counts; the list takes no more once it has one.
    _iconList->SetOnSelected(Bind(this, [this](QuestDto quest) {
        if (!_selected) {
            _selected = std::make_shared<QuestDto>(std::move(quest));
        }
    }));
    co_await Until([this] { return _selected != nullptr; });
    // The listener goes before the pick is reported.
    _iconList->SetOnSelected(nullptr);
    result(_selected);
}

void QuestListContent::Dispose() {
    _selected = nullptr;
    if (_iconList) {
        _iconList->SetOnSelected(nullptr);
        _iconList->Dispose();
    }
}

} // namespace Tamsel
