#pragma once

#include "Prelude.h"
#include "api/realtime/events/TapEvent.h"
#include "battle/core/events/BattleEvents.h"

namespace Tamsel::Multi {
class WsController;
} // namespace Tamsel::Multi

namespace Tamsel::Response {
struct BattleResponseBase;
} // namespace Tamsel::Response

namespace Tamsel::Battle {

class BattleScore;

/// The turn flow's sender of multiplayer messages; every send goes through the multiplayer event manager instead.
class BattleMessageActor {
public:
    explicit BattleMessageActor(Ref<Multi::WsController> controller) : _wsController(std::move(controller)) {}

    /// A new random id in the 36-character hyphenated form.
    static std::string GetRequestId();

    // They send nothing.
    void TapCommandSend(int64_t, const std::shared_ptr<Tamsel::Events::TapEvent>&, bool) {}
    void ChangeTargetCommand(int64_t, const std::shared_ptr<Events::ChangeTargetEvent>&, bool) {}
    void SkillCommandSend(int64_t, const std::shared_ptr<Events::SkillEvent>&, bool) {}
    void FerverCommandSend(int64_t, const std::shared_ptr<Events::FerverEvent>&, bool) {}
    void FerverCommandSend(int64_t, FerverType) {}
    void ResultCommandSend(int64_t, bool, bool) {}
    void TurnSkipCommandSend(int64_t, bool) {}
    void TurnSkipCommandSend(int64_t, const std::shared_ptr<Events::TurnSkipEvent>&, bool) {}
    void SyncTurnEndCommandSend(int64_t, const std::shared_ptr<BattleScore>&,
                                const std::vector<Entities::PlayerAttackInfoBase>&, int) {}
    void SyncTurnStartCommandSend(int64_t, const std::shared_ptr<BattleScore>&) {}
    void StampCommandSend(int64_t, const Entities::Stamp&) {}
    void ResurrectionCommandSend(int64_t, int, int) {}

private:
    Ref<Multi::WsController> _wsController;
};

/// The turn flow's observer of multiplayer sync answers; nothing in the battle reads its flags.
class BattleMessageObserver {
public:
    bool IsStartSyncWaiting = true;
    bool IsEndSyncWaiting = true;
    Action<Tamsel::Events::DomainEventPtr, std::shared_ptr<const Response::BattleResponseBase>> OnEnqueueEvent;
    void OnEvent(const std::shared_ptr<const Response::BattleResponseBase>&) {}
};

} // namespace Tamsel::Battle
