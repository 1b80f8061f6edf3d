#pragma once

#include "app/process/ProcessManager.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map {

/// The classic map's stack of sub-screens.
class MapProcessManager : public ProcessManager {
public:
    using ProcessManager::Next;

    /// Hands the process its arguments, and then readies it.
    template <class Id> Routine Next(Id id, ParamArgumentsPtr args) { return NextWith(static_cast<int>(id), args); }

private:
    Routine NextWith(int id, ParamArgumentsPtr args);
};

/// The classic quest map: the world of islands, one map with its stage points, the quests of a stage, and the
/// rewards of a first clear. A chosen quest goes on to team building, or to its story.
class MapScene final : public Home::HomeSceneBase<MapScene> {
    DESCRIBED(MapScene, Component);

public:
    NESTED_ENUM(ProcessID, int32_t, World, Map, Stage, Reward, End);

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    bool InteraptBackButton() override { return ProcessBack(); }

    /// Starts a story quest at once when it is the first quest of its map and not yet clear; true when it did.
    Routine CheckAndJumpQuest(Row<RefQuestMaster> questMaster, Action<bool> onComplete);

    /// Goes back one sub-screen; false when there is none to go back to.
    bool ProcessBack();

    /// Ends every sub-screen, then makes that one current.
    void ChangeProcess(ProcessID id, ParamArgumentsPtr args);
    void NextProcess(ProcessID id, ParamArgumentsPtr args);
    Routine NextProcessReady(ProcessID id, Action<> loaded, ParamArgumentsPtr arg);

    /// Hands the quest to team building, or a story quest to its story.
    void JumpQuest(std::shared_ptr<QuestDto> quest);

    void StartThread(Routine routine);
    void StopThread();

    const Ref<AnimatorCtrl>& Animator() const { return _animator; }
    const MapProcessManager& ProcessManager() const { return _procMgr; }

private:
    void AwakeScene() override;
    void EachFrame() override;
    void ShowCommonMenu() const;

    Ref<AnimatorCtrl> _animator;
    MapProcessManager _procMgr;
    RoutineHandle Thread;
};

} // namespace Tamsel::Map
