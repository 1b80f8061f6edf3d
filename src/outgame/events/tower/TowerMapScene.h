#pragma once

#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/dto/QuestDtos.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/map/model/QuestData.h"

namespace Tamsel::Events {

class TowerMapManager;

/// A routine that its owner runs on demand, and can tell whether it still runs.
class ProcCtrl {
public:
    ProcCtrl(Ref<Component> owner, Function<Routine()> proc) : Owner(std::move(owner)), Proc(std::move(proc)) {}

    /// Stops a run that is still going, and starts another.
    void Play();
    bool IsPlaying() const { return static_cast<bool>(thread) && thread.IsRunning(); }
    void Dispose() { thread.Stop(); }

private:
    Ref<Component> Owner;
    Function<Routine()> Proc;
    RoutineHandle thread;
};

/// The quests of a tower event as the floors of its tower, in the look that the event brings along. A floor newly
/// reached opens, and a first clear shows its rewards, before the tower takes taps.
class TowerMapScene final : public Home::HomeSceneBase<TowerMapScene> {
    DESCRIBED(TowerMapScene, Component);

public:
    static constexpr char TowerPathFormat[] = "Event/{0}/event{0}towermap.prefab";
    static constexpr int DefaultMapId = 502;

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void DisposeScene() override { Release(); }
    bool InteraptBackButton() override;

    /// Plays a quest: a story in the story scene, a battle through team building or, for a fixed party, at once after
    /// a question. True when the screen is left for the story at once.
    bool JumpQuest(std::shared_ptr<QuestDto> quest);
    Routine MakeQuestDatas(int mapId, std::shared_ptr<MapDto> dto);
    Routine DispFirstReword(std::vector<QuestRewardDto> rewards);

    const Ref<TowerMapManager>& Tower() const { return _Map; }
    bool StartedUp() const { return _procId >= static_cast<int>(_procs.size()); }

private:
    void AwakeScene() override {}
    void EachFrame() override;
    void Release();
    void Fail();
    void MakeProcs();
    Routine BuildTower();
    std::shared_ptr<Map::QuestData> LastCleared() const;

    std::vector<Function<bool()>> _procs;
    int _procId = -1;
    std::optional<ProcCtrl> procReword;
    Ref<TowerMapManager> _Map;
    AssetBundleResourceCtrl<Node> _abMap;
    int _memEventId = 0;
    std::vector<std::shared_ptr<Map::QuestData>> _quests;
    RoutineHandle _thread;
    // What the readying was asked for, kept for a tower that is built only on the way back to the screen.
    ParamArgumentsPtr _args;
    int _mapId = 0;
    Row<RefQuestMaster> _played;
    bool _built = false;
};

} // namespace Tamsel::Events
