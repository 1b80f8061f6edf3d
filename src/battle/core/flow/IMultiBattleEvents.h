#pragma once

#include "Prelude.h"
#include "battle/combat/AttackAddition.h"
#include "masterdata/enums/MultiEnumsFwd.h"

#include <memory>

namespace Tamsel::Message {
struct SyncResponse;
} // namespace Tamsel::Message

namespace Tamsel::Entities {
struct Stamp;
} // namespace Tamsel::Entities

namespace Tamsel::Battle::Combat {
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle {

/// What a shared battle's flow asks of the room's events. The co-operative battles' event manager provides it: the
/// flow makes that component from its prefab and finds it by this interface, so that the battle does not depend on
/// the layer above it.
class IMultiBattleEvents {
public:
    virtual ~IMultiBattleEvents() = default;

    /// Subscribes to the room's messages. Once, before anything else.
    virtual void Ready() = 0;
    /// Ends every subscription and closes a connection that is still open.
    virtual void Dispose() = 0;

    virtual void SendAttackRequest(const std::shared_ptr<Combat::EnemyMonster>& target, int damage,
                                   AttackAddition addition) = 0;
    virtual void SendAffectRequest(int skillId, int actionId) = 0;
    virtual void SendSyncRequest() = 0;
    virtual void SendLoseRequest() = 0;
    virtual void SendRetire() = 0;
    virtual void SendNotice(MultiBattleNoticeKind kind) = 0;
    virtual void SendStamp(const Entities::Stamp& stamp) = 0;
    virtual void SendRankingRequest() = 0;

    /// While on, the enemy states that arrive are applied at once; switching on applies the newest first.
    virtual void SyncCtrl(bool on) = 0;
    /// Applies the newest state, unless it is applied already, and pops the contribution.
    virtual void SyncLatest() = 0;
    /// The room's newest state of the enemies, null before the first.
    virtual const std::shared_ptr<const Message::SyncResponse>& LatestSync() const = 0;

    /// Whether partners' affects wait until the board is idle, and plays them.
    virtual bool ExistInterraptEvent() const = 0;
    virtual Routine ApplyAffect() = 0;

    /// Waits while the room has not acknowledged a kept request; ends at once without a channel.
    virtual Routine WaitForRoom() = 0;

    /// Runs the continue window and acts on the player's choice.
    virtual Routine ActContine(Action<> onContinue, Action<> onExit) = 0;
    virtual void CloseContinue() = 0;
    /// Seconds since start-up at which the free continue comes.
    virtual void SetContinueTime(float seconds) = 0;
    /// The battle's end, in seconds since start-up.
    virtual void LimitTime(float limit) = 0;
    /// Called once the room has fixed the battle's result.
    virtual void SetOnResultFix(Action<> fixed) = 0;
};

} // namespace Tamsel::Battle
