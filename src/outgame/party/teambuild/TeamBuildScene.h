#pragma once

#include "api/records/QuestRecords.h"
#include "app/process/ProcessManager.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "masterdata/dto/MultiDtos.h"
#include "outgame/home/common/HomeSceneBase.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class IStatusUICharacterParamPack;
} // namespace Tamsel

namespace Tamsel::Battle {
class BattleJumper;
} // namespace Tamsel::Battle

namespace Tamsel::Multi {
class MultiChallengeData;
class MultiNeedItem;
class MultiResult;
} // namespace Tamsel::Multi

namespace Tamsel::TeamBuild {

class MultiTeamSelectProcess;
class TeamSelectProcess;

/// The last screen before a battle: a map hands it a quest, the player picks the party and a support, and the start
/// hands all three to the battle entry.
class TeamBuildScene final : public Home::HomeSceneBase<TeamBuildScene> {
    DESCRIBED(TeamBuildScene, Component);

public:
    ENUM(ProcessID, int32_t, TeamSelect, MultiTeamSelect, Puzzle);

    static constexpr char EventBannerPath[] = "Assets/AssetBundles/Event/{0}/event{1}bunner.png";

    void AwakeScene() override;
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    bool InteraptBackButton() override;

    const std::shared_ptr<const QuestDto>& Quest() const { return _quest; }
    void SetQuest(std::shared_ptr<const QuestDto> quest) { _quest = std::move(quest); }
    const std::shared_ptr<const MultiBattleDto>& MultiQuest() const { return _multiQuest; }
    void SetMultiQuest(std::shared_ptr<const MultiBattleDto> quest) { _multiQuest = std::move(quest); }

    /// The support that the start takes: the pack's supporter, or nobody for any other pack.
    void UseSurpport(const std::shared_ptr<IStatusUICharacterParamPack>& pack);
    const std::shared_ptr<UseSupport>& UseSupporter() const { return _useSupporter; }

    /// Puzzle starts the battle; another id readies that sub-screen and begins it.
    void NextProcess(ProcessID id, Action<bool> callback = {});
    void JumpPuzzleScene(Action<bool> callback = {});
    Routine UpdateBannerView(int mapId, int stageId, int questId);

    void StartThread(Routine routine);
    void StopThread();

    const ProcessManager& Processes() const { return _procMgr; }

private:
    void EachFrame() override { _procMgr.update(); }
    Routine NextProcessReady(ProcessID id, Action<> completion);
    Routine ReadyMulti();
    void LoadBackground();

    Ref<AnimatorCtrl> _screen;
    Ref<Image> _imgBG;
    Ref<Battle::BattleJumper> _jumper;
    Ref<TeamSelectProcess> _teamSelect;
    Ref<MultiTeamSelectProcess> _multiTeamSelect;
    Ref<Multi::MultiNeedItem> _multiNeedItem;
    Ref<Multi::MultiResult> _multiHeader;
    std::shared_ptr<Multi::MultiChallengeData> _multiChallengeData;
    SubscriptionBag _disposable;
    QuestDto _defQuest;
    std::shared_ptr<const QuestDto> _quest;
    std::shared_ptr<const MultiBattleDto> _multiQuest;
    std::shared_ptr<UseSupport> _useSupporter = std::make_shared<UseSupport>();
    ProcessManager _procMgr;
    Battle::Presentation::BackGroundBundleCtrl BGABRes;
    AssetBundleResourceCtrl<Sprite> _banner;
    RoutineHandle Thread;
};

} // namespace Tamsel::TeamBuild
