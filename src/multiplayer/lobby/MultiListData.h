#pragma once

#include "Prelude.h"
#include "api/records/MultiRecords.h"
#include "engine/core/Property.h"

#include <memory>
#include <vector>

namespace Tamsel::Multi {

/// The lobby's two lists: the open rooms that match the search, and the player's own battles.
ENUM(TabList, int32_t, MultiList, MultiMyList);

/// A stage that the search offers, with its map.
struct StageParam {
    int mapId = 0;
    int stageId = 0;

    bool operator==(const StageParam&) const = default;
};

/// The lobby's model for one visit: the tab, the list answer, the session answer and the search request. A request is
/// replaced, never changed, so that whoever follows it hears of every edit.
class MultiListData {
public:
    TabList GetTabList() const { return _tabList.Value(); }
    void SetTabList(TabList tab) { _tabList.SetValue(tab); }
    std::shared_ptr<const MultiListRequest> GetSearchParam() const { return _searchParam.Value(); }
    void SetSearchParam(std::shared_ptr<const MultiListRequest> request) { _searchParam.SetValue(std::move(request)); }
    std::shared_ptr<const MultiListResponse> GetMultiListData() const { return _multiBattleResponse.Value(); }
    void SetMultiListData(std::shared_ptr<const MultiListResponse> answer) {
        _multiBattleResponse.SetValue(std::move(answer));
    }
    void SetMultiSessionData(std::shared_ptr<const MultiSessionResponse> answer) {
        _multiSessionResponse.SetValue(std::move(answer));
    }

    void AddStageId(int stageId) { Edit(true, stageId, true); }
    void RemoveStageId(int stageId) { Edit(true, stageId, false); }
    void AddQuestId(int difficulty) { Edit(false, difficulty, true); }
    void RemoveQuestId(int difficulty) { Edit(false, difficulty, false); }

    /// The defined difficulties among the session's quests, each once, ascending.
    std::vector<MultiDifficulty> GetMultiSessionDifficulty() const;

    /// The session's distinct stages, by ascending stage id; one id of two maps keeps the order of first sight.
    std::vector<StageParam> GetMultiSessionStage() const;

    Property<std::shared_ptr<const MultiListResponse>>& OnMultiBattleData() { return _multiBattleResponse; }
    Property<std::shared_ptr<const MultiListRequest>>& OnSearchParam() { return _searchParam; }
    Property<std::shared_ptr<const MultiSessionResponse>>& OnMultiSessionData() { return _multiSessionResponse; }
    Property<TabList>& OnTabList() { return _tabList; }

private:
    void Edit(bool stages, int value, bool add);

    Property<std::shared_ptr<const MultiListResponse>> _multiBattleResponse;
    Property<std::shared_ptr<const MultiListRequest>> _searchParam;
    Property<std::shared_ptr<const MultiSessionResponse>> _multiSessionResponse;
    Property<TabList> _tabList{TabList::MultiList};
};

} // namespace Tamsel::Multi
