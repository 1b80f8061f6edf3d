#pragma once

#include "Prelude.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "multiplayer/lobby/MultiListData.h"

namespace Tamsel {
class AnimatorCtrl;
class PrefabPooler;
struct UserMultiResultResponse;
} // namespace Tamsel

namespace Tamsel::Multi {

class BattleChoiceUI;
class DifficultyChoiceUI;
class MultiListScene;
class MultiListUI;
class MultiSearchWindow;

/// The lobby's flow: the lists of the two tabs, the search window, the room-number search and the choice of a battle,
/// which leads to team building or to the battle's result. Each time it is enabled it begins with a new model and
/// loads the list of the tab it showed last.
class MultiListController : public Component {
    DESCRIBED(MultiListController, Component);

public:
    static constexpr const char* EventBannerPath = "Assets/AssetBundles/Event/{0}/event{1}bunner.png";

    /// Run once when the controller is next disabled.
    Action<> OnClose;

    void SelectBattleId(int64_t battleId);
    void UpdateMultiListView();
    void Dispose();
    void DispawnUIs();

    Routine SearchMultiList();
    Routine UpdateMultiMyList();
    Routine UpdateMultiList();
    Routine CloseSearchWindow();
    Routine SetSearchBox(std::shared_ptr<const MultiSessionResponse> response);
    Routine SetMultiBoxList(std::shared_ptr<const MultiListResponse> response);

    const std::shared_ptr<MultiListData>& Model() const { return _multiListData; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Routine SearchRoomNumber();
    void OpenSearchWindow();
    void RedrawMarks();
    void OpenTeamBuild(const MultiBattleDto& battle);
    Routine ShowResult(MultiResultRequest request);

    /// Asks the server again for the player's rank and possessions, and shows them in the header.
    Routine Reload();
    void StartListLoad(std::shared_ptr<const MultiListResponse> response);

    Ref<MultiListScene> _multiListScene;
    Ref<MultiListUI> _multiListUI;
    Ref<MultiSearchWindow> _multiSearchWindow;
    /// The frame that holds the search window, with its "In" and "Out".
    Ref<AnimatorCtrl> _commonDialog;
    Ref<DifficultyChoiceUI> _difficultyChoiceUI;
    Ref<PrefabPooler> _difficultyPooler;
    Ref<BattleChoiceUI> _battleChoiceUI;
    Ref<PrefabPooler> _battlePooler;

    std::shared_ptr<MultiListData> _multiListData;
    std::vector<Ref<DifficultyChoiceUI>> _difficultyChoiceUIs;
    std::vector<Ref<BattleChoiceUI>> _battleChoiceUIs;
    RoutineHandle _listLoad;
    /// A chosen battle is being asked for: the lobby may give way to its result or to team building.
    bool _choosing = false;
};

} // namespace Tamsel::Multi
