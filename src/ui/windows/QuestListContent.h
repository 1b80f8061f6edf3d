#pragma once

#include "Prelude.h"

namespace Tamsel {

struct QuestDto;
class IQuestChoices;

/// The list of a stage's quests inside the information window.
class QuestListContent : public Component {
    DESCRIBED(QuestListContent, Component);

public:
    /// Asks the server for the quests, and calls `result` with the one that the player picks. It ends without calling
    /// when the request fails or the list is destroyed.
    Routine ProcQuests(int groupId, int stageId, Action<std::shared_ptr<QuestDto>> result);
    void Dispose();

private:
    void WhenDestroyed() override { Dispose(); }

    Ref<IQuestChoices> _iconList;
    std::shared_ptr<QuestDto> _selected;
};

} // namespace Tamsel
