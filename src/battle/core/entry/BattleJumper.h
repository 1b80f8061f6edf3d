#pragma once

#include "Prelude.h"
#include "api/realtime/events/TapEvent.h"
#include "battle/core/events/BattleEvents.h"
#include "battle/core/param/BattleParam.h"

namespace Tamsel {
struct UseSupport;
} // namespace Tamsel

namespace Tamsel {
class UserData;
struct MultiQueueResponse;
} // namespace Tamsel

namespace Tamsel::Entities {
struct CharaInfo;
} // namespace Tamsel::Entities

namespace Tamsel::Message {
struct ErrorResponse;
} // namespace Tamsel::Message

namespace Tamsel::Multi {
class WsController;
class DisposableAction;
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
    void Refuse(const Action<bool>& result);
    void Finish(const Action<bool>& result);
    void CreateMulti(Row<RefQuestMaster> quest, std::shared_ptr<MultiQueueResponse> queue);
    Routine CreateRoom(Row<RefQuestMaster> quest, MultiBattleOption option);
    Routine JoineMulti(MultiBattleOption option);
    Routine InterruptMulti(MultiBattleOption option);

    /// Opens the made controller's connection and waits for the room's greeting, or for the start's failure.
    Routine ConnectWS(MultiBattleOption option);
    bool Connected() const;
    void MakeHandringWsController();
    void OnErrorHandring(const Message::ErrorResponse& error);

    /// Hands the made controller over to the battle.
    void StandAloneWSController();
    void BackToIdle();
    void DestroyHandringWsController();
    void ForgetAnswers();

    /// The player's name and 32 hexadecimal digits.
    static std::string MakeRequestId(const UserData& user);
    static std::shared_ptr<Entities::CharaInfo> FavoriteChara(const UserData& user);

    Ref<Node> _wsController;
    Ref<Multi::WsController> _handringWsController;
    Subscription _errorToken;
    std::vector<std::shared_ptr<Multi::DisposableAction>> _answers;
};

} // namespace Tamsel::Battle
