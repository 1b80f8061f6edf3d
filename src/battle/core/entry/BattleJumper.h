#pragma once

#include "Prelude.h"
#include "battle/core/events/BattleEvents.h"
#include "battle/core/events/TapEvent.h"
#include "battle/core/param/BattleParam.h"

namespace Tamsel {
struct UseSupport;
} // namespace Tamsel

namespace Tamsel::Multi {
class WsController;
} // namespace Tamsel::Multi

namespace Tamsel::Battle {

/// Every screen starts a battle through this: it turns a quest into start parameters, from the quest start answer or
/// from the realtime channel, and moves to the battle scene. One start at a time; the outcome goes to a yes/no
/// callback.
class BattleJumper final : public Component {
    DESCRIBED(BattleJumper, Component);

public:
    ENUM(Result, int32_t, None, Connect, Success, Faild);

    /// Solo, on the owner's jumper (one is added when it has none); onFaild hears of a failure.
    static void Jump(const Ref<Node>& owner, Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support,
                     Action<> onFaild = {});

    /// Solo. Ignored while busy.
    void Jump(Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support, Action<bool> result);

    /// Multiplayer host. Ignored while busy.
    void Jump(Row<RefQuestMaster> quest, Action<bool> result);

    /// Multiplayer join or resume. Ignored while busy.
    void Jump(Row<RefQuestMaster> quest, MultiBattleOption option, Action<bool> result);

    bool Busy() const { return Thread || Finaly == Result::Connect; }

    /// Moves to the battle scene with the parameters.
    void JumpQuestBattle(BattleParamPtr param);

    void Dispose();

    Result Finaly = Result::None;
    Row<RefQuestMaster> Quest;
    BattleAwakeKind Kind = BattleAwakeKind::Normal;
    int64_t BattleId = 0;

    /// A start routine is held.
    bool Thread = false;

private:
    void WhenDisabled() override { Dispose(); }
    void WhenDestroyed() override { Dispose(); }

    Routine JumpNormal(Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support, Action<bool> result);
    Routine JumpMulti(Row<RefQuestMaster> quest, Action<bool> result);
    Routine JumpMulti(Row<RefQuestMaster> quest, MultiBattleOption option, Action<bool> result);
    void BackToIdle();
    void DestroyHandringWsController();

    Ref<Node> _wsController;
    Ref<Multi::WsController> _handringWsController;
};

} // namespace Tamsel::Battle
