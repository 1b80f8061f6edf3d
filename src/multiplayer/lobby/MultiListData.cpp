/*
 * Edits the lobby's search request by copy and replace, and works out the session's difficulties
 * and stages. An edit reads the current request, changes a copy of one of its lists and sets the
 * copy into the property, so a holder of the earlier pointer keeps what it had. The two getters
 * read the session answer anew at each call and give empty lists while there is none.
 */
#include "multiplayer/lobby/MultiListData.h"

#include "masterdata/enums/MultiEnums.h"

#include <algorithm>

namespace Tamsel::Multi {

void MultiListData::Edit(bool stages, int value, bool add) {
    if (!_searchParam.Value()) {
        _searchParam.SetValue(std::make_shared<const MultiListRequest>());
    }
    // The property still holds this request until the SetValue at the end, which keeps the
    // reference valid while the copy is made.
    const MultiListRequest& current = *_searchParam.Value();
    std::vector<int> edited = stages ? current.StageIds : current.QuestIds;
    if (add) {
        edited.push_back(value);
    } else if (const auto found = std::ranges::find(edited, value); found != edited.end()) {
        // Takes out the first match only. A value that is not in the list changes nothing, yet the
        // request is replaced all the same.
        edited.erase(found);
    }
    std::ranges::stable_sort(edited);
    auto next = std::make_shared<MultiListRequest>(current);
    // The edited list becomes a given one, an empty one too; the other stays as it was, absent too.
    (stages ? next->StageIds : next->QuestIds) = std::move(edited);
    _searchParam.SetValue(std::move(next));
}

std::vector<MultiDifficulty> MultiListData::GetMultiSessionDifficulty() const {
    std::vector<MultiDifficulty> difficulties;
    if (const auto& session = _multiSessionResponse.Value()) {
        for (const MultiQuestDto& quest : session->Quests) {
            const auto value = static_cast<MultiDifficulty>(quest.QuestId);
            // The cast accepts any number, so a quest id that the enum does not define is
            // recognised by its empty name and left out.
            if (!EnumName(value).empty() && std::ranges::count(difficulties, value) == 0) {
                difficulties.push_back(value);
            }
        }
    }
    std::ranges::sort(difficulties);
    return difficulties;
}

std::vector<StageParam> MultiListData::GetMultiSessionStage() const {
    std::vector<StageParam> stages;
    if (const auto& session = _multiSessionResponse.Value()) {
        for (const MultiQuestDto& quest : session->Quests) {
            const StageParam stage{quest.GroupId, quest.StageId};
            if (std::ranges::count(stages, stage) == 0) {
                stages.push_back(stage);
            }
        }
    }
    // Map and stage together make an entry distinct: (2, 7), (1, 3), (1, 7), (2, 7) becomes (1,
    // 3), (2, 7), (1, 7).
    std::ranges::stable_sort(stages, {}, &StageParam::stageId);
    return stages;
}

} // namespace Tamsel::Multi
