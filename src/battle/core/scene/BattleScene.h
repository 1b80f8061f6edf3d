#pragma once

#include "app/process/ProcessManager.h"
#include "app/scene/GameSceneBase.h"
#include "battle/core/param/BattleParam.h"

namespace Tamsel {
struct UserQuestEndResponse;
} // namespace Tamsel

namespace Tamsel::Battle {

class BattleSceneFlow;

/// The processes of the battle scene.
ENUM(BattleProcessID, int32_t, Puzzle, Result);

/// The battle screen: unpacks its arguments, fills the per-battle state, loads the battle's sound and runs two
/// processes, Puzzle (the turn flow) and Result (the quest end and the way out).
class BattleScene final : public GameSceneBase<BattleScene> {
    DESCRIBED(BattleScene, Component);

public:
    using ProcessID = BattleProcessID;

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;

    /// The scene is not operable, or it is locked.
    bool Lock() const;
    void SetLock(bool lock) { _lock = lock; }

    /// Switches the process stack and begins it.
    void NextProcess(ProcessID id);
    bool IsCurrentProcess(const Ref<BasseProcess>& process) const;
    template <class T> Ref<T> GetProcces(ProcessID id) const { return _procMgr.GetProcess(id).template As<T>(); }

    const std::shared_ptr<BattleArgment>& Param() const { return _param; }

    /// Sends the quest's end with the battle record; without an answer it shows the error and goes to the junction.
    static Routine EndQuestRequest(Row<RefQuestMaster> quest, std::string questStartId,
                                   Action<std::shared_ptr<UserQuestEndResponse>> result, bool win);

private:
    void AwakeScene() override;
    bool NeedsWaitSoundPreload() const override { return false; }
    bool NeedsReloadResidentSounds() const override { return false; }
    void EachFrame() override;
    void EachLateFrame() override;
    Routine NextProcessRoutine(ProcessID id);

    std::shared_ptr<BattleArgment> _param;
    bool _lock = false;
    ProcessManager _procMgr;
};

} // namespace Tamsel::Battle

namespace Tamsel::Battle::Process {

/// A process of the battle scene, registered under its id.
class BattleProcessBace : public BasseProcess {
    DESCRIBED(BattleProcessBace, Component);

public:
    BattleScene::ProcessID ProcID() const { return _processId; }

private:
    BattleScene::ProcessID _processId = BattleScene::ProcessID::Puzzle;
};

/// Drives the turn flow.
class PuzzleProcess final : public BattleProcessBace {
    DESCRIBED(PuzzleProcess, BattleProcessBace);

public:
    Routine StartUp() override;
    Routine Ready() override;
    void Begin() override;
    void UpdateProcess() override;
    void LateUpdateProcess() override;

private:
    Ref<BattleSceneFlow> _flow;
};

/// Reports the outcome to the server and leaves the battle.
class ResultProcess final : public BattleProcessBace {
    DESCRIBED(ResultProcess, BattleProcessBace);

public:
    void Begin() override;
    void UpdateProcess() override {}

private:
    Routine Leave();
    Routine SendResult(bool win, Action<std::shared_ptr<UserQuestEndResponse>> next);
};

} // namespace Tamsel::Battle::Process
