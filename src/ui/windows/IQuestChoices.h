#pragma once

#include "Prelude.h"
#include "masterdata/dto/QuestDtos.h"

namespace Tamsel {

/// A list of a stage's quests, one of which the player picks. The out-game screens' list of a stage's quests is one;
/// the information window asks for a quest through it.
class IQuestChoices {
public:
    virtual ~IQuestChoices() = default;

    /// One node for the quest.
    virtual void Add(const QuestDto& quest) = 0;
    /// Says so where a stage has no quests.
    virtual void SetExistQuest(bool exist) = 0;
    /// Called with the quest that the player picks; null stops telling.
    virtual void SetOnSelected(Action<QuestDto> selected) = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel
